#pragma once
// The texts a user puts into an alert box and what OK or Apply makes of
// them, for both windows that hold alert boxes.
#include "common/UserInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace tw::test {

// Columns box (0 low, 1 high), typed, pasted, refused (the box's name in the
// message; empty: kept) and kept (the alert afterwards). storedHigh is the
// high alert the stock has, which an emptied box leaves.
inline void AlertBoxCases(float storedHigh)
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted"); // Ctrl+V, the other way a text reaches the box
    QTest::addColumn<QString>("refused");
    QTest::addColumn<float>("kept");
    QTest::newRow("decimal comma") << 0 << "12,5" << false << "Low" << 0.0f;
    QTest::newRow("four digits after a comma") << 1 << "1,2345" << false << "High" << 0.0f;
    QTest::newRow("comma left on the way") << 1 << "1," << false << "High" << 0.0f;
    QTest::newRow("too small for a single") << 0 << "1e-300" << true << "Low" << 0.0f;
    QTest::newRow("beyond a single") << 1 << "1e39" << true << "High" << 0.0f;
    QTest::newRow("a letter after digits") << 0 << "12x" << false << "Low" << 0.0f;
    QTest::newRow("a lone point") << 1 << "." << false << "High" << 0.0f;
    QTest::newRow("a lone minus") << 0 << "-" << false << "Low" << 0.0f;
    QTest::newRow("digit groups") << 0 << "1,234.5" << false << "" << 1234.5f;
    // Typed key by key, these pass through "." and "-" on their way.
    QTest::newRow("no whole part") << 0 << ".75" << false << "" << 0.75f;
    QTest::newRow("negative") << 1 << "-2.5" << false << "" << -2.5f;
    QTest::newRow("exponent typed") << 1 << "1e3" << false << "" << 1000.0f;
    QTest::newRow("decimal point") << 1 << "12.5" << false << "" << 12.5f;
    QTest::newRow("empty: the alert stays") << 1 << "" << false << "" << storedHigh;
}

// The text replaces the box's as a user puts it there: typed key by key
// over the selected text, or pasted with Ctrl+V.
inline void TypeOrPaste(QLineEdit *box, const QString &text, bool pasted)
{
    QTest::mouseClick(box, Qt::LeftButton);
    if (!pasted) {
        TypeOver(box, text);
        return;
    }
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace tw::test
