#include "cli/batch_format.h"

#include <algorithm>

namespace sudoku::cli {

namespace {

constexpr auto replaceInvalid = nlohmann::ordered_json::error_handler_t::replace;

// Text as a JSON row carries it: bytes that are no UTF-8 replaced by U+FFFD
// the way the JSON writer replaces them, and NUL, which a CSV reader may
// take for the end of its string, replaced too.
std::string replacedText(std::string text)
{
    if (std::ranges::all_of(text, [](char ch) { return ch != '\0' && static_cast<unsigned char>(ch) < 0x80; }))
        return text;
    // the JSON writer's own replacement, read back
    text = nlohmann::ordered_json::parse(nlohmann::ordered_json(text).dump(-1, ' ', false, replaceInvalid))
               .get<std::string>();
    std::string replaced;
    for (const char ch : text)
        replaced += ch == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, ch);
    return replaced;
}

// a CSV field as RFC 4180 writes it: quoted when it holds a separator, a
// quote or a line end, a quote doubled
std::string csvField(const nlohmann::ordered_json &value)
{
    if (value.is_null())
        return {};
    const std::string text = value.is_string() ? replacedText(value.get<std::string>()) : value.dump();
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char ch : text)
        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

// one JSON Lines line; invalid UTF-8 in a name or a line is replaced, never
// a reason to stop
std::string jsonLine(const nlohmann::ordered_json &object)
{
    return object.dump(-1, ' ', false, replaceInvalid);
}

} // namespace

TFormat formatArgument(const TArguments &args)
{
    const std::string text = args.value("--format").value_or("text");
    if (text == "text")
        return fmText;
    if (text == "csv")
        return fmCsv;
    if (text == "json")
        return fmJson;
    throw TUsageError("--format needs text, csv or json");
}

TRowFormat::TRowFormat(TFormat format, std::vector<std::string> fields, bool withPlace) : format_(format)
{
    if (withPlace)
        columns_ = {"file", "line"};
    columns_.push_back("puzzle");
    columns_.insert(columns_.end(), fields.begin(), fields.end());
    columns_.push_back("error");
}

std::optional<std::string> TRowFormat::header() const
{
    if (format_ != fmCsv)
        return std::nullopt;
    std::string line;
    for (const std::string &column : columns_)
        line += (line.empty() ? "" : ",") + column;
    return line;
}

nlohmann::ordered_json TRowFormat::placeFields(const TPlace &place) const
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    if (columns_.front() == "file") {
        object["file"] = place.file.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(place.file);
        object["line"] = place.line > 0 ? nlohmann::ordered_json(place.line) : nlohmann::ordered_json();
    }
    object["puzzle"] = place.puzzle;
    return object;
}

std::string TRowFormat::csvRow(const nlohmann::ordered_json &object) const
{
    std::string line;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0)
            line += ',';
        if (const auto found = object.find(columns_[i]); found != object.end())
            line += csvField(*found);
    }
    return line;
}

std::string TRowFormat::row(const TPlace &place, const TAnswer &answer) const
{
    if (format_ == fmText)
        return answer.text;
    nlohmann::ordered_json object = placeFields(place);
    for (const auto &[name, value] : answer.fields.items())
        object[name] = value;
    return format_ == fmCsv ? csvRow(object) : jsonLine(object);
}

std::string TRowFormat::errorRow(const TPlace &place, const std::string &error) const
{
    nlohmann::ordered_json object = placeFields(place);
    object["error"] = error;
    return format_ == fmCsv ? csvRow(object) : jsonLine(object);
}

} // namespace sudoku::cli
