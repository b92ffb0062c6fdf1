#include "ui/window/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

#include <vector>

namespace sudoku::ui {

namespace {

// the program's translations are built into it, under this folder
const QString translationFolder = QStringLiteral(":/i18n");
const QString programPrefix = QStringLiteral("sudoku-melvane_");

// the living languages whose translations are loaded, the last one spoken
std::vector<const TLanguage *> &loaded()
{
    static std::vector<const TLanguage *> languages;
    return languages;
}

// "de_DE.UTF-8" and "sr@latin" name their language before the dot or the at
QString withoutEncoding(const QString &tag)
{
    const qsizetype end = tag.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return (end < 0 ? tag : tag.left(end)).trimmed();
}

bool programEnglish(const QString &tag, const QLocale &locale)
{
    return tag == QLatin1String("C") || tag == QLatin1String("POSIX") || locale.language() == QLocale::English;
}

} // namespace

QStringList availableLanguages()
{
    QStringList names;
    const QStringList files =
        QDir(translationFolder).entryList({programPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        names.append(file.mid(programPrefix.size()).chopped(3));
    return names;
}

QString chooseLanguage(const QStringList &wanted, const QStringList &available)
{
    for (const QString &given : wanted) {
        const QString tag = withoutEncoding(given);
        if (tag.isEmpty())
            continue;
        const QLocale locale(tag);
        if (programEnglish(tag, locale))
            return {};
        // a tag Qt does not know reads as C: it stands for no language
        if (locale.language() == QLocale::C)
            continue;
        QString sameLanguage;
        for (const QString &name : available) {
            const QLocale translated(name);
            if (translated.name() == locale.name())
                return name;
            // Portuguese of Portugal reads the Brazilian translation; Chinese
            // in traditional script does not read the simplified one
            if (sameLanguage.isEmpty() && translated.language() == locale.language() &&
                translated.script() == locale.script())
                sameLanguage = name;
        }
        if (!sameLanguage.isEmpty())
            return sameLanguage;
    }
    return {};
}

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("sudoku-melvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("sudoku-melvane"));
}

TLanguage::TLanguage() : TLanguage(QLocale::system().uiLanguages()) {}

TLanguage::TLanguage(const QStringList &desktopLanguages)
{
    const QString chosen = QSettings().value(QLatin1String(languageKey)).toString().trimmed();
    // the settings file's value may list several, as LANGUAGE does
    name_ = chooseLanguage(chosen.isEmpty() ? desktopLanguages : chosen.split(QLatin1Char(':')),
                           availableLanguages());
    if (name_.isEmpty())
        return;
    // (installing says false for a file with no text yet, but installs it)
    programLoaded_ = program_.load(programPrefix + name_, translationFolder);
    if (programLoaded_) {
        QCoreApplication::installTranslator(&program_);
        loaded().push_back(this);
    }
    // Qt's own texts: the file dialog, the standard buttons
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + name_, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded_)
        QCoreApplication::installTranslator(&qt_);
}

TLanguage::~TLanguage()
{
    std::erase(loaded(), this);
}

QString TLanguage::current() { return loaded().empty() ? QString() : loaded().back()->name(); }

} // namespace sudoku::ui
