#include "ui/paper/print_command.h"

#include "game/random_seed.h"
#include "ui/window/layout.h"
#include "ui/work/background_job.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>


namespace sudoku::ui {

namespace {

// What to print, asked before the preview.
class TPrintChoiceDialog : public QDialog {
public:
    // the levels as the level box has them: shown translated, the game's name as data
    TPrintChoiceDialog(QWidget *parent, const QComboBox &levels, const TPrintRequest &request)
        : QDialog(parent)
    {
        setWindowTitle(TText::tr("print"));
        auto *layout = new QVBoxLayout(this);
        boardChoice_ = new QRadioButton(TText::tr("the puzzle on the board"), this);
        playerDigits_ = new QCheckBox(TText::tr("with your digits"), this);
        options_ = new QCheckBox(TText::tr("with the options"), this);
        sheetChoice_ = new QRadioButton(TText::tr("a sheet of new puzzles"), this);
        count_ = new QSpinBox(this);
        count_->setRange(1, maxSheetCount);
        level_ = new QComboBox(this);
        for (int i = 0; i < levels.count(); ++i)
            level_->addItem(levels.itemText(i), levels.itemData(i));
        perPage_ = new QComboBox(this);
        perPage_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")});
        solutions_ = new QCheckBox(TText::tr("with the solutions after them"), this);

        boardChoice_->setChecked(!request.sheet);
        sheetChoice_->setChecked(request.sheet);
        playerDigits_->setChecked(request.playerDigits);
        options_->setChecked(request.options);
        count_->setValue(request.count);
        level_->setCurrentIndex(std::max(0, level_->findData(QString::fromStdString(levelName(request.level)))));
        perPage_->setCurrentText(QString::number(request.perPage));
        solutions_->setChecked(request.solutions);

        layout->addWidget(boardChoice_);
        auto *boardForm = new QFormLayout;
        boardForm->addRow(playerDigits_);
        boardForm->addRow(options_);
        boardForm->setContentsMargins(24, 0, 0, 8);
        layout->addLayout(boardForm);
        layout->addWidget(sheetChoice_);
        auto *sheetForm = new QFormLayout;
        sheetForm->addRow(TText::tr("puzzles"), count_);
        sheetForm->addRow(TText::tr("level"), level_);
        sheetForm->addRow(TText::tr("on a page"), perPage_);
        sheetForm->addRow(solutions_);
        sheetForm->setContentsMargins(24, 0, 0, 8);
        layout->addLayout(sheetForm);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText(TText::tr("preview"));
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    TPrintRequest request() const
    {
        TPrintRequest request;
        request.sheet = sheetChoice_->isChecked();
        request.playerDigits = playerDigits_->isChecked();
        request.options = options_->isChecked();
        request.level = levelFromName(level_->currentData().toString().toStdString()).value_or(lvMedium);
        request.count = count_->value();
        request.perPage = perPage_->currentText().toInt();
        request.solutions = solutions_->isChecked();
        return request;
    }

private:
    QRadioButton *boardChoice_, *sheetChoice_;
    QCheckBox *playerDigits_, *options_, *solutions_;
    QSpinBox *count_;
    QComboBox *level_, *perPage_;
};

// The sheet made on a worker while a progress dialog holds the window; empty
// when it is cancelled.
std::optional<TPaperJob> makeSheet(QWidget *window, const TPrintRequest &request)
{
    struct TSheet {
        TPrintRequest request;
        std::uint64_t seed = 0;
        std::atomic<int> *made = nullptr;
        std::optional<TPaperJob> job;
    };
    std::atomic<int> made{0};
    QProgressDialog progress(TText::tr("making puzzles..."), TText::tr("cancel"), 0, request.count,
                             window);
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    progress.show();
    TBackgroundJob<TSheet> sheet;
    QObject::connect(&progress, &QProgressDialog::canceled, [&sheet] { sheet.stop(); });
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &progress, [&] { progress.setValue(made); });
    ticker.start(100);
    QEventLoop loop;
    std::optional<TPaperJob> job;
    sheet.start(
        {request, randomSeed(), &made, std::nullopt},
        [](TSheet &work, const std::atomic<bool> &cancel) {
            const TPrintRequest &r = work.request;
            work.job = generatedSheet(r.level, r.count, work.seed, r.perPage, r.solutions, &cancel, work.made);
        },
        [&](TSheet &work) {
            job = std::move(work.job);
            loop.quit();
        });
    loop.exec();
    return job;
}

} // namespace

TPrintCommand::TPrintCommand(TWindowPort &window, QComboBox &levelBox, const TAsk &ask, const TPreview &preview)
    : window_(window), levelBox_(levelBox), ask_(ask), preview_(preview)
{
}

bool TPrintCommand::askChoice(TPrintRequest &request)
{
    TPrintChoiceDialog dialog(&window_.widget(), levelBox_, request);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request = dialog.request();
    return true;
}

void TPrintCommand::showPreview(const TPaperJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(paperPageLayout());
    printer.setDocName(job.puzzles.empty() ? TText::tr("puzzles") : job.puzzles.front().title);
    QPrintPreviewDialog preview(&printer, &window_.widget());
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter *target) { paintPaperJob(*target, job); });
    preview.exec();
}

void TPrintCommand::run()
{
    request_.level = levelFromName(levelBox_.currentData().toString().toStdString()).value_or(lvMedium);
    if (!(ask_ ? ask_(request_) : askChoice(request_)))
        return;
    std::optional<TPaperJob> job;
    if (request_.sheet) {
        job = makeSheet(&window_.widget(), request_);
    } else {
        const TBoard &board = window_.game().board();
        job = TPaperJob{{paperPuzzle(board, ratedTitle(TText::tr("Puzzle"), board), request_.playerDigits,
                                     request_.options)},
                        {},
                        1};
    }
    if (!job || window_.busyRule().is(TBusy::closing))
        return;
    if (preview_)
        preview_(*job);
    else
        showPreview(*job);
}

} // namespace sudoku::ui
