// Every menu item that opens a screen builds and shows it on a fresh book without failing: the
// screens of all subsystems meet the main window here, through their real constructors and Loads.
#include "shell/MenuTable.h"
#include "shell/ShellFixtures.h"
#include "support/ReadableWindow.h"

#include "common/session/Codes.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>

using namespace kevra;
using namespace kevra::test;

namespace {

TEST_F(ParentTest, EveryMenuScreenOpensOnAFreshBook)
{
    // Modal dialogs are closed as soon as they run, so each item returns.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    closer.start();

    int opened = 0;
    for (const MenuItemSpec &item : menuTable()) {
        if (item.action != MenuAction::OpenChild && item.action != MenuAction::OpenModal)
            continue;
        SCOPED_TRACE(item.screen.toStdString());
        QAction *action = parent->menuAction(item.group, item.index);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled()) << "no screen registered";
        const int boxesBefore = boxes.count();
        parent->MenuItem_Click(item.group, item.index);
        QCoreApplication::processEvents();
        if (item.action == MenuAction::OpenChild)
            EXPECT_NE(parent->childScreen(item.screen), nullptr);
        // The administrator is refused nothing; a fresh book may greet with a notice at most.
        EXPECT_LE(boxes.count() - boxesBefore, 1) << boxes.lastText().toStdString();
        ++opened;
    }
    closer.stop();
    EXPECT_GE(opened, 35);
}

} // namespace

namespace {

// A small book so the grids have rows: a customer, postings and a sale invoice of large amounts
// (sums staying under a billion) on the first days of the year.
void fillSmallBook(db::Connection &conn)
{
    conn.insert(QStringLiteral("AccLevel3"), {"AccCode", "AccName", "Level1ID", "Level2ID"},
                {12001002, QStringLiteral("Northern Textile Mills"), 120, 12001});
    const QDate day(2026, 7, 1);
    postDocument(conn, TranTypeGeneralJournal, day, 87654321099, {{12001002, 87654321099}, {40001001, -87654321099}});
    postDocument(conn, TranTypeCashReceipt, day.addDays(1), 123456789, {{10001001, 123456789}, {12001002, -123456789}});
    postDocument(conn, TranTypeGeneralJournal, day.addDays(2), 5000, {{60001002, 5000}, {12001002, -5000}}, 1, true);
    // A sale invoice of the customer, with its item and its pending amount.
    const qint64 amount = 1234567800;
    const qint64 sale = postDocument(conn, TranTypeSaleInvoice, day.addDays(3), amount, {{12001002, amount}, {40001001, -amount}});
    conn.exec(QStringLiteral("UPDATE Transactions SET PartyCode = ?, \"Desc\" = ?, Balance = ? WHERE TranNo = ?"),
              {12001002, QStringLiteral("Cotton yarn for the winter season"), amount, sale});
    conn.insert(QStringLiteral("stockflow"), {"Serial", "TranNo", "ItemName", "StockOut", "Unit", "Rate", "ItemValue"},
                {1, sale, QStringLiteral("Combed cotton yarn 30s, export quality"), 1000.0, QStringLiteral("Bags"),
                 amount / 1000, amount});
    conn.insert(QStringLiteral("AgingDr"), {"TranNo", "DocNo", "DocNo2", "TranDate", "PartyCode", "TranType", "TrAmount", "FYID"},
                {sale, 1, 1, day.addDays(3).toString(Qt::ISODate), 12001002, TranTypeSaleInvoice, amount, 1});
}

// The buttons that fill a screen's grids or open its search list.
bool fillsOrSearches(const QPushButton *button)
{
    return button->text() == QLatin1String("Display") || button->text() == QLatin1String("Find");
}

// What a user on the smallest desktop sees of a window: all of it on the screen (a child within
// the main window's client area) and every caption and text of it whole.
void expectFitsAndReads(QWidget *window, const QRect &room, const QString &screen)
{
    SCOPED_TRACE(screen.toStdString());
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(QRect(room.topLeft(), frame.size())))
        << "window " << frame.width() << "x" << frame.height() << " in " << room.width() << "x" << room.height();
    for (const QString &fault : readabilityFaults(window))
        ADD_FAILURE() << fault.toStdString();
}

TEST_F(ParentTest, EveryWindowFitsTheSmallestDesktopAndReadsWell)
{
    fillSmallBook(parent->session.Kevraconn);
    parent->resize(kSmallestDesktop);
    parent->show();
    QCoreApplication::processEvents();

    // Modal dialogs are looked at once they run, then closed.
    QString current;
    QWidget *lookedAt = nullptr;
    QTimer looker;
    looker.setInterval(0);
    QObject::connect(&looker, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (modal != lookedAt)
                expectFitsAndReads(modal, QRect(QPoint(), kSmallestDesktop), current);
            lookedAt = modal;
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    looker.start();

    for (const MenuItemSpec &item : menuTable()) {
        if (item.action != MenuAction::OpenChild && item.action != MenuAction::OpenModal)
            continue;
        current = item.screen;
        parent->MenuItem_Click(item.group, item.index);
        QCoreApplication::processEvents();
        if (item.action != MenuAction::OpenChild)
            continue;
        QWidget *screen = parent->childScreen(item.screen);
        ASSERT_NE(screen, nullptr) << item.screen.toStdString();
        QWidget *sub = screen->parentWidget();
        expectFitsAndReads(sub, parent->mdiArea()->viewport()->rect(), item.screen);
        // Filled, and with its search list looked at.
        for (QPushButton *button : screen->findChildren<QPushButton *>()) {
            if (!fillsOrSearches(button) || !button->isVisibleTo(screen) || !button->isEnabled())
                continue;
            current = item.screen + QStringLiteral(" after ") + button->text();
            button->click();
            QCoreApplication::processEvents();
            expectFitsAndReads(sub, parent->mdiArea()->viewport()->rect(), current);
        }
        sub->close();
        processDeferredDeletes();
    }
    // A ledger handed over from a balances screen, filled.
    current = QStringLiteral("AccLedgers of a customer");
    parent->OpenLedgerByCode(QStringLiteral("12001002"));
    QCoreApplication::processEvents();
    QWidget *ledger = parent->childScreen(QStringLiteral("AccLedgers"));
    ASSERT_NE(ledger, nullptr);
    expectFitsAndReads(ledger->parentWidget(), parent->mdiArea()->viewport()->rect(), current);
    looker.stop();
}

} // namespace
