// Every menu item that opens a screen builds and shows it on a fresh book without failing: the
// screens of all subsystems meet the main window here, through their real constructors and Loads.
#include "shell/MenuTable.h"
#include "shell/ShellFixtures.h"

#include <QApplication>
#include <QDialog>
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
