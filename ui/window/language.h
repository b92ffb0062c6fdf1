// The language the window speaks: the one the settings file's `language`
// key names, else the desktop's (LANGUAGE, LC_MESSAGES, LANG), else the
// program's own English. Its translators stay installed while it lives.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace sudoku::ui {

// The settings file's key; "C" asks for the program's own English, an
// empty or missing value for the desktop's language.
inline constexpr char languageKey[] = "language";

// The translations the program carries, by their names ("de", "pt_BR").
QStringList availableLanguages();

// The first of `wanted` (language tags as QLocale::uiLanguages() gives them,
// or as LANGUAGE writes them: "de-DE", "pt_BR.UTF-8") that has a
// translation among `available`: the same name, else the same language in
// the same script. "" when the program's own English comes first: "C",
// "POSIX", any English, or nothing that has a translation.
QString chooseLanguage(const QStringList &wanted, const QStringList &available);

// The program's name for Qt, which places its settings file
// (~/.config/sudoku-melvane/sudoku-melvane.conf): before a TLanguage, which
// reads that file.
void nameProgram();

class TLanguage {
public:
    // the settings file's choice, else the desktop's languages
    TLanguage();
    // the settings file's choice, else `desktopLanguages`
    explicit TLanguage(const QStringList &desktopLanguages);
    ~TLanguage();
    TLanguage(const TLanguage &) = delete;
    TLanguage &operator=(const TLanguage &) = delete;

    // "" for the program's own English, else a name of availableLanguages()
    const QString &name() const { return name_; }
    // the name of the language the program speaks now: that of the living
    // TLanguage whose translation was loaded last, as Qt asks the last
    // translator installed first; "" (its own English) when there is none
    static QString current();
    // whether the program's texts and Qt's own (dialogs, standard buttons)
    // are translated
    bool programTranslated() const { return programLoaded_; }
    bool qtTranslated() const { return qtLoaded_; }

private:
    QString name_;
    QTranslator program_;
    QTranslator qt_;
    bool programLoaded_ = false;
    bool qtLoaded_ = false;
};

} // namespace sudoku::ui
