// Typing into any sale document screen (quotation, sale order, sale invoice) the way the user
// does: the screen shown and active, grid cells by F2, the text and Enter, the customer code
// key by key.
#pragma once

#include "sales/SaleLineModel.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace kevra {
class Session;
}

namespace kevra::test {

template <class Screen>
std::unique_ptr<Screen> showScreen(Session &session)
{
    auto s = std::make_unique<Screen>(session);
    s->show();
    s->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(s.get()));
    return s;
}

template <class Screen>
void typeSaleCell(Screen &s, int row, int column, const QString &text)
{
    s.Grid->setFocus();
    s.Grid->setCurrentIndex(s.Lines->index(row, column));
    QTest::keyClick(s.Grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(s.Grid->indexWidget(s.Lines->index(row, column)));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

template <class Screen>
void typeSaleLine(Screen &s, int row, const QString &name, const QString &qty, const QString &rate,
                  const QString &unit = {})
{
    typeSaleCell(s, row, sales::ColDescription, name);
    typeSaleCell(s, row, sales::ColQuantity, qty);
    if (!unit.isEmpty())
        typeSaleCell(s, row, sales::ColUnit, unit);
    typeSaleCell(s, row, sales::ColRate, rate);
}

template <class Screen>
void typeSaleCustomer(Screen &s, qint64 code)
{
    s.PartyCodeTxt->clear();
    QTest::keyClicks(s.PartyCodeTxt, QString::number(code));
}

} // namespace kevra::test
