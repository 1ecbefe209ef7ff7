// Every menu item that opens a screen builds and shows it on a fresh book without failing: the
// screens of all subsystems meet the main window here, through their real constructors and Loads.
#include "shell/MenuTable.h"
#include "shell/ShellFixtures.h"
#include "support/ReadableWindow.h"

#include "common/session/Codes.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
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

// A small book so the grids have rows: a customer and a bank with long names, and postings of
// large amounts on the first days of the year.
void fillSmallBook(db::Connection &conn)
{
    conn.insert(QStringLiteral("AccLevel3"), {"AccCode", "AccName", "Level1ID", "Level2ID"},
                {12001002, QStringLiteral("Northern Textile Mills Private Limited"), 120, 12001});
    const QDate day(2026, 7, 1);
    postDocument(conn, TranTypeGeneralJournal, day, 99999999999, {{12001002, 99999999999}, {40001001, -99999999999}});
    postDocument(conn, TranTypeCashReceipt, day.addDays(1), 123456789, {{10001001, 123456789}, {12001002, -123456789}});
    postDocument(conn, TranTypeGeneralJournal, day.addDays(2), 5000, {{60001002, 5000}, {12001002, -5000}}, 1, true);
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
        sub->close();
        processDeferredDeletes();
    }
    looker.stop();
}

} // namespace
