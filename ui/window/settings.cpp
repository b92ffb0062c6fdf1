#include "ui/window/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace sudoku::ui {

namespace {

const QString themeKey = QStringLiteral("theme");
const char *const themes[] = {"classic", "dark", "system"};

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
    setWindowTitle(QStringLiteral("settings"));
    setObjectName(QStringLiteral("settingsDialog"));
    auto *layout = new QVBoxLayout(this);
    const THelps helps = readHelps();
    for (const THelpKey &help : helpKeys) {
        auto *box = new QCheckBox(QString::fromLatin1(help.words), this);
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
        theme_->addItem(QString::fromLatin1(theme));
    theme_->setCurrentIndex(std::max(0, theme_->findText(readTheme())));
    connect(theme_, &QComboBox::currentIndexChanged, this, [this] { store(); });
    form->addRow(QStringLiteral("colours"), theme_);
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
    writeTheme(theme_->currentText());
    if (changed_)
        changed_();
}

} // namespace sudoku::ui
