#pragma once
// What a user does that QTest has no one call for: text typed beyond ASCII,
// and answering a real (not scripted) modal box once it is up.
#include "common/WhenReady.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>

namespace tw::test {

// One key event per character, so text beyond ASCII types too; a
// character outside the first plane (an emoji) is one key, as typed.
inline void TypeChars(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(widget, &press);
        i += n - 1;
    }
}

// Runs look on the modal box once it is up; look answers it.
inline void WhenModalUp(const std::function<void(QWidget *)> &look)
{
    WhenReady(
        qApp,
        [] {
            const QWidget *box = QApplication::activeModalWidget();
            return box && box->isVisible();
        },
        [look] { look(QApplication::activeModalWidget()); });
}

// Replaces a box's text as a user does: the focus into it, Ctrl+A,
// Backspace, then the text key by key, so every key meets the box's own
// handling of a change.
inline void TypeOver(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

} // namespace tw::test
