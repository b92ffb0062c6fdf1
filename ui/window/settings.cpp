#include "ui/window/settings.h"

#include "ui/window/controls.h"
#include "ui/window/language.h"
#include "ui/window/translated_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QVBoxLayout>

namespace sudoku::ui {

namespace {

const QString themeKey = QStringLiteral("theme");
const char *const themes[] = {QT_TRANSLATE_NOOP("Sudoku", "classic"), QT_TRANSLATE_NOOP("Sudoku", "dark"),
                              QT_TRANSLATE_NOOP("Sudoku", "system")};

// A language by its own name ("Deutsch", "português (Brasil)"), as a player
// who reads only that language finds it.
QString nativeName(const QString &language)
{
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (language.contains(QLatin1Char('_')))
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    return name;
}

// The language choice: the program's own English, the desktop's, and every
// translation, with the settings file's value as data.
QComboBox *languageChoice(QWidget *parent)
{
    auto *choice = new QComboBox(parent);
    choice->setObjectName(QLatin1String(languageKey));
    choice->addItem(TText::tr("English (the program's own)"), QStringLiteral("C"));
    choice->addItem(TText::tr("the desktop's language"), QString());
    for (const QString &language : availableLanguages())
        choice->addItem(nativeName(language), language);
    const QString chosen = QSettings().value(QLatin1String(languageKey)).toString().trimmed();
    choice->setCurrentIndex(std::max(1, choice->findData(chosen)));
    return choice;
}

} // namespace

THelps readHelps()
{
    const QSettings settings;
    THelps helps;
    for (const THelpKey &help : helpKeys)
        helps.*help.flag = settings.value(QLatin1String(help.key), false).toBool();
    return helps;
}

void writeHelps(const THelps &helps)
{
    QSettings settings;
    for (const THelpKey &help : helpKeys)
        settings.setValue(QLatin1String(help.key), helps.*help.flag);
}

QString readTheme() { return QSettings().value(themeKey).toString(); }

void writeTheme(const QString &theme) { QSettings().setValue(themeKey, theme); }

TSettingsDialog::TSettingsDialog(QWidget *parent, std::function<void()> changed)
    : QDialog(parent), changed_(std::move(changed))
{
    setWindowTitle(TText::tr("settings"));
    setObjectName(QStringLiteral("settingsDialog"));
    auto *layout = new QVBoxLayout(this);
    const THelps helps = readHelps();
    for (const THelpKey &help : helpKeys) {
        auto *box = new QCheckBox(TText::tr(help.words), this);
        box->setObjectName(QLatin1String(help.key));
        box->setChecked(helps.*help.flag);
        connect(box, &QCheckBox::toggled, this, [this] { store(); });
        layout->addWidget(box);
        boxes_.push_back(box);
    }
    auto *form = new QFormLayout;
    theme_ = new QComboBox(this);
    theme_->setObjectName(themeKey);
    for (const char *theme : themes)
        theme_->addItem(TText::tr(theme), QString::fromLatin1(theme));
    theme_->setCurrentIndex(std::max(0, theme_->findData(readTheme())));
    connect(theme_, &QComboBox::currentIndexChanged, this, [this] { store(); });
    form->addRow(TText::tr("colours"), theme_);
    language_ = languageChoice(this);
    connect(language_, &QComboBox::currentIndexChanged, this, [this] {
        QSettings().setValue(QLatin1String(languageKey), language_->currentData().toString());
    });
    form->addRow(TText::tr("language"), language_);
    widenToFit(*theme_);
    widenToFit(*language_);
    form->addRow(new QLabel(TText::tr("a new language shows at the next start"), this));
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TSettingsDialog::store()
{
    THelps helps;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        helps.*helpKeys[i].flag = boxes_[i]->isChecked();
    writeHelps(helps);
    writeTheme(theme_->currentData().toString());
    if (changed_)
        changed_();
}

} // namespace sudoku::ui
