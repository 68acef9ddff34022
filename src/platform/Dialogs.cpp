#include "platform/Dialogs.h"

#include "platform/Geometry.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace {
struct BoxScript {
    bool scripted = false;
    QQueue<int> answers;
    QQueue<QString> inputs;
    QList<Dialogs::Shown> log;
    std::function<void(const Dialogs::Shown &)> onShow;
};
BoxScript &boxScript()
{
    static BoxScript s;
    return s;
}

QList<int> buttonsOf(int flags)
{
    using namespace Dialogs;
    switch (flags & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int defaultButton(int flags)
{
    const QList<int> b = buttonsOf(flags);
    const int idx = (flags >> 8) & 3;
    return b.value(idx, b.first());
}
} // namespace

namespace Dialogs {

QString AppTitle() { return QStringLiteral("Tickerwatch"); }

namespace {
// A box called with no title shows the program's; a title given, even an
// empty one, shows as given.
QString Caption(const QString &title) { return title.isNull() ? AppTitle() : title; }

// The width a window's frame needs for the desktop to show title whole in a
// title bar bar pixels high (0: not framed yet). The desktop draws the title
// in a font of its own, a larger one in a higher bar: the title is measured
// in the boldest of the program's font, the title bars' and a bold font as
// high as the bar holds. It stands centred on the bar, with the room of the
// bar's three buttons (each about as wide as the bar is high) on both sides.
int TitleBarNeeds(const QString &title, int bar)
{
    constexpr int BarAroundText = 8; // the bar's room above and below its text
    QList<QFont> fonts{QApplication::font(), QApplication::font("QMdiSubWindowTitleBar")};
    if (bar > BarAroundText) {
        fonts << QApplication::font();
        fonts.last().setPixelSize(bar - BarAroundText);
    }
    int text = 0, high = 0;
    for (QFont font : fonts) {
        font.setBold(true);
        const QFontMetrics fm(font);
        text = std::max(text, fm.horizontalAdvance(title));
        high = std::max(high, fm.height() + BarAroundText);
    }
    return text + 2 * 3 * (bar > 0 ? bar : high);
}

// The inner width a box needs for the desktop to show its whole title (see
// TitleBarNeeds). The bar is the one the box's owner got, or, before any
// window was framed, a little higher than its font.
int TitleRoom(const QWidget *box, const QString &title)
{
    if (title.isEmpty())
        return 0;
    QMargins frame = box->parentWidget() ? Geometry::FrameMargins(box->parentWidget()->window()) : QMargins();
    if (frame.isNull())
        frame = Geometry::FrameMargins(box); // the last frame the desktop gave a window
    return TitleBarNeeds(title, frame.top()) - frame.left() - frame.right();
}

// A box sizes itself to its texts and to a title bar of its own guess; a
// row as wide as the desktop's bar needs holds it to the whole title. Its
// layout is whole only once its texts and buttons are in.
void HoldTitle(QDialog &box, const QString &title)
{
    auto *room = new QSpacerItem(TitleRoom(&box, title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else if (box.layout())
        box.layout()->addItem(room);
    else {
        box.setMinimumWidth(room->sizeHint().width());
        delete room;
    }
}
} // namespace

int MsgBox(const QString &text, int flags, const QString &title)
{
    const QString caption = Caption(title);
    if (boxScript().scripted) {
        Shown s{false, text, caption, flags, {}};
        boxScript().log.append(s);
        if (boxScript().onShow)
            boxScript().onShow(s);
        return boxScript().answers.isEmpty() ? defaultButton(flags) : boxScript().answers.dequeue();
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    // Box texts carry outside text (a server's reply, a page, a stored
    // value): markup in it shows as typed and never becomes a link.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (flags & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const int def = defaultButton(flags);
    QMap<QAbstractButton *, int> map;
    for (int r : buttonsOf(flags)) {
        static const char *names[] = {"", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&Yes", "&No"};
        const auto role = (r == vbCancel || r == vbNo || r == vbAbort) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton *b = box.addButton(QString::fromLatin1(names[r]), role);
        map[b] = r;
        if (r == def)
            box.setDefaultButton(b);
        if (r == vbCancel || (r == vbNo && !buttonsOf(flags).contains(vbCancel)) || buttonsOf(flags).size() == 1)
            box.setEscapeButton(b);
    }
    HoldTitle(box, caption);
    box.exec();
    return map.value(box.clickedButton(), buttonsOf(flags).contains(vbCancel) ? int(vbCancel) : def);
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    const QString caption = Caption(title);
    if (boxScript().scripted) {
        Shown s{true, prompt, caption, 0, defaultText};
        boxScript().log.append(s);
        if (boxScript().onShow)
            boxScript().onShow(s);
        return boxScript().inputs.isEmpty() ? defaultText : boxScript().inputs.dequeue();
    }
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    box.setTextValue(defaultText);
    (void)box.sizeHint(); // an input box lays itself out when first measured
    HoldTitle(box, caption);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void SetScripted(bool on) { boxScript().scripted = on; }
bool Scripted() { return boxScript().scripted; }
void QueueAnswer(int result) { boxScript().answers.enqueue(result); }
void QueueInput(const QString &text) { boxScript().inputs.enqueue(text); }
QList<Shown> &Log() { return boxScript().log; }
void SetOnShow(std::function<void(const Shown &)> hook) { boxScript().onShow = std::move(hook); }
void Reset()
{
    boxScript().answers.clear();
    boxScript().inputs.clear();
    boxScript().log.clear();
    boxScript().onShow = nullptr;
}

} // namespace Dialogs
