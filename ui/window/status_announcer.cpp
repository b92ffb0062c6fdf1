#include "ui/window/status_announcer.h"

#include <QAccessibleInterface>
#include <QWidget>

namespace sudoku::ui {

namespace {

// One text of the status line, as a notification beside the window's parts.
class TStatusNotice : public QAccessibleInterface {
public:
    TStatusNotice(QWidget &window, QWidget &statusLine) : window_(&window), statusLine_(&statusLine) {}

    QString text_;

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return window_->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return {statusLine_->mapToGlobal(QPoint(0, 0)), statusLine_->size()};
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget *window_;
    QWidget *statusLine_;
};

} // namespace

TStatusAnnouncer::TStatusAnnouncer(QWidget &window, QWidget &statusLine) : window_(window), statusLine_(statusLine)
{
}

TStatusAnnouncer::~TStatusAnnouncer()
{
    for (const QAccessible::Id id : notices_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

void TStatusAnnouncer::announce(const QString &text)
{
    // nothing to build while no reader listens
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QAccessible::Id &id = notices_[next_];
    next_ = (next_ + 1) % notices_.size();
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new TStatusNotice(window_, statusLine_));
    auto *notice = static_cast<TStatusNotice *>(QAccessible::accessibleInterface(id));
    notice->text_ = text;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace sudoku::ui
