// The .ts files of the window's translations: every language lists every
// text of the window, each one translated (none unfinished or left over from
// texts gone), with the placeholders of its source.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

struct TMessage {
    QString key; // context, source and comment: what names a text, as it reads
    QString source;
    QString type; // of its translation: "unfinished", "obsolete", "vanished" ...
    bool numerus = false;
    QStringList translations; // one, or one a plural form
};

struct TTsFile {
    QString language;
    std::vector<TMessage> messages;
    QString error;
};

TTsFile readTs(const QByteArray &text)
{
    TTsFile file;
    QXmlStreamReader xml(text);
    QString context;
    TMessage message;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                file.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = TMessage{};
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                comment.clear();
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.translations.append(xml.readElementText());
            } else if (name == QLatin1String("numerusform")) {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            message.key = context + QStringLiteral(": ") + message.source +
                          (comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + QLatin1Char(')'));
            file.messages.push_back(message);
        }
    }
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}

QSet<QString> keys(const TTsFile &file)
{
    QSet<QString> found;
    for (const TMessage &message : file.messages)
        found.insert(message.key);
    return found;
}

// "%1" ... "%99" and "%n", each once however often it stands
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const auto &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// what is wrong with the texts of one file, one line each
QStringList problems(const TTsFile &file)
{
    QStringList found;
    if (!file.error.isEmpty())
        found.append(QStringLiteral("unreadable: ") + file.error);
    for (const TMessage &message : file.messages) {
        const QString source = QLatin1Char('"') + message.source + QLatin1Char('"');
        if (!message.type.isEmpty())
            found.append(message.type + QLatin1Char(' ') + source);
        else if (message.translations.isEmpty() || message.translations.contains(QString()))
            found.append(QStringLiteral("untranslated ") + source);
        for (const QString &translation : message.translations) {
            if (!translation.isEmpty() && placeholders(translation) != placeholders(message.source))
                found.append(QStringLiteral("placeholders differ: ") + source + QStringLiteral(" -> \"") +
                             translation + QLatin1Char('"'));
        }
    }
    return found;
}

QByteArray tsText(const char *messages)
{
    return QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en"><context><name>TForm1</name>)") +
           messages + "</context></TS>";
}

TEST(TranslationFileCheck, FindsEveryFault)
{
    const struct {
        const char *messages;
        int problems;
    } cases[] = {
        {"<message><source>play</source><translation>spielen</translation></message>", 0},
        {R"(<message><source>options of %1</source><translation>Kandidaten von %1</translation></message>)", 0},
        {R"(<message numerus="yes"><source>%n solutions</source><translation>
             <numerusform>%n Lösung</numerusform><numerusform>%n Lösungen</numerusform></translation></message>)",
         0},
        {R"(<message><source>play</source><translation type="unfinished">spielen</translation></message>)", 1},
        {R"(<message><source>play</source><translation type="obsolete">spielen</translation></message>)", 1},
        {R"(<message><source>play</source><translation type="vanished">spielen</translation></message>)", 1},
        {"<message><source>play</source><translation></translation></message>", 1},
        {"<message><source>row %1</source><translation>Zeile</translation></message>", 1},
        {"<message><source>row %1</source><translation>Zeile %2</translation></message>", 1},
        {R"(<message numerus="yes"><source>%n solutions</source><translation>
             <numerusform>eine Lösung</numerusform><numerusform>%n Lösungen</numerusform></translation></message>)",
         1},
        {R"(<message numerus="yes"><source>%n solutions</source><translation>
             <numerusform>%n Lösung</numerusform><numerusform></numerusform></translation></message>)",
         1},
        {"<message><source>play</source><translation>spielen</translation>", 1}, // cut short
    };
    for (const auto &c : cases)
        EXPECT_EQ(problems(readTs(tsText(c.messages))).size(), c.problems) << c.messages;
}

TEST(TranslationFiles, EveryLanguageTranslatesEveryText)
{
    const QDir folder(QStringLiteral(SUDOKU_SOURCE_DIR "/translations"));
    const QStringList names = folder.entryList({QStringLiteral("sudoku-melvane_*.ts")}, QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 12) << names.join(' ').toStdString();
    std::map<QString, TTsFile> files;
    QSet<QString> everyKey;
    for (const QString &name : names) {
        QFile text(folder.filePath(name));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << name.toStdString();
        TTsFile &file = files[name] = readTs(text.readAll());
        // the language names the plural forms: the file's own, as its name says
        const QString language = name.mid(QStringLiteral("sudoku-melvane_").size()).chopped(3);
        EXPECT_EQ(QLocale(file.language).name(), QLocale(language).name()) << name.toStdString();
        const QStringList found = problems(file);
        EXPECT_TRUE(found.isEmpty()) << name.toStdString() << ":\n" << found.join('\n').toStdString();
        everyKey += keys(file);
    }
    // a text another language has is missing from this one
    for (const auto &[name, file] : files) {
        const QStringList missing = (everyKey - keys(file)).values();
        EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << " lacks " << missing.join('\n').toStdString();
    }
}

// the .ts files are brought up to date by hand (update_translations):
// lupdate run over the window's sources (and the game's sentence shapes)
// now finds the texts they list
TEST(TranslationFiles, ListEveryTextOfTheWindow)
{
    const QTemporaryDir work;
    const QString fresh = work.filePath(QStringLiteral("sudoku-melvane_de.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(SUDOKU_LUPDATE),
                  {"-silent", "-no-obsolete", "-locations", "none", "-source-language", "en",
                   "-tr-function-alias", "QT_TRANSLATE_NOOP+=TR_SHAPE", "-I", SUDOKU_SOURCE_DIR,
                   SUDOKU_SOURCE_DIR "/ui", SUDOKU_SOURCE_DIR "/game/path.cpp", "-ts", fresh});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QFile freshText(fresh);
    ASSERT_TRUE(freshText.open(QIODevice::ReadOnly));
    const QSet<QString> sources = keys(readTs(freshText.readAll()));
    QFile committed(QStringLiteral(SUDOKU_SOURCE_DIR "/translations/sudoku-melvane_de.ts"));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    const QSet<QString> listed = keys(readTs(committed.readAll()));
    EXPECT_TRUE(sources == listed) << "not listed:\n" << (sources - listed).values().join('\n').toStdString()
                                   << "\nno longer in the window:\n"
                                   << (listed - sources).values().join('\n').toStdString();
}

} // namespace
