/*
 * Drives the vault window through its three buttons and checks what the user is told and what ends
 * up on disk. The tests that click queue file choices in platform.files and Yes/No answers in
 * platform.answers first, because the results are read straight after the click; a dialog with no
 * file queued counts as cancelled. The outcome is then judged from the recorded dialogs and
 * message boxes, the raw bytes of the live file and the rows or mark read from the copy.
 */
#include "VaultFixture.h"

#include "common/db/Connection.h"
#include "common/db/Transaction.h"
#include "support/Fixtures.h"
#include "support/ReadableWindow.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QSettings>

using namespace kevra;
using kevra::test::VaultTest;

TEST_F(VaultTest, WindowShowsItsFramesAndButtonArray)
{
    vault::BackUp &w = window();
    EXPECT_EQ(w.Label8->text(), "KEVRAVAULT");
    EXPECT_EQ(w.Label7->text(),
              "Close the main application, before taking back-up or the back-up may contain errors.");
    EXPECT_EQ(w.Frame1->title(), "Back-Up Data");
    EXPECT_EQ(w.Frame3->title(), "Restore Back-Up");
    EXPECT_EQ(w.Frame2->title(), "Compact and Repair Data");
    // The index into Op1 picks the operation, and the other tests click by index, so changing this
    // order would make them run the wrong one.
    EXPECT_EQ(w.Op1[0]->text(), "Back-Up Data");
    EXPECT_EQ(w.Op1[1]->text(), "Restore Back-up");
    EXPECT_EQ(w.Op1[2]->text(), "Compact and Repair Data");
    EXPECT_TRUE(w.Label9->text().startsWith("It is recommended that you always take back-up"));
    EXPECT_TRUE(w.Label1->text().startsWith("This will replace your current data"));
    EXPECT_TRUE(w.Label6->text().startsWith("Continuous adding, editing or deleting data"));
}

TEST_F(VaultTest, WindowAtItsOwnSizeFitsTheSmallestDesktopAndShowsAllItsText)
{
    vault::BackUp &w = window();
    w.show();
    // Lets the pending show and layout events run, so that the sizes measured below are those of
    // the window as displayed.
    QCoreApplication::processEvents();
    EXPECT_LE(w.frameGeometry().width(), test::kSmallestDesktop.width());
    EXPECT_LE(w.frameGeometry().height(), test::kSmallestDesktop.height());
    for (const QString &fault : test::readabilityFaults(&w))
        ADD_FAILURE() << fault.toStdString();
}

TEST_F(VaultTest, BackUpWritesAnEncryptedCopyHoldingTheSameRows)
{
    const QByteArray liveBefore = bytes(livePath());
    const QString target = outPath("monday.mdb");
    platform.files << target;
    window().Op1[0]->click();

    // Must stop the test on failure, since first() on an empty list is invalid.
    ASSERT_EQ(platform.dialogs.size(), 1);
    const vault::FileDialogRequest &d = platform.dialogs.first();
    EXPECT_TRUE(d.save);
    EXPECT_EQ(d.title, "Save Back-Up As");
    EXPECT_EQ(d.folder, QDir::homePath());
    // The proposed name has no extension, which goes separately as defaultSuffix. The time is in
    // 12-hour form with hyphens, so 14:05:09 appears as 02-05-09 pm.
    EXPECT_EQ(d.fileName, "Kevra Accounting Data Back-Up (Date 17-12-26) (Time 02-05-09 pm)");
    EXPECT_EQ(d.filter, "*.mdb");
    EXPECT_EQ(d.defaultSuffix, "mdb");

    // A plain SQLite file begins with this text, so its absence shows that the copy was not
    // written unencrypted. The rows are compared next through dump.
    EXPECT_FALSE(bytes(target).startsWith("SQLite format 3"));
    EXPECT_EQ(dump(target), dump(livePath()));
    EXPECT_EQ(platform.lastText(), "Your back-up has been saved at the selected location.");
    EXPECT_EQ(platform.lastTitle(), "Back-Up Saved");
    EXPECT_EQ(bytes(livePath()), liveBefore);
    // The target alone may remain: a temporary file or journal left beside it would show up here.
    EXPECT_EQ(filesIn(m_out.path()), QStringList{"monday.mdb"});
    EXPECT_TRUE(safetyCopies().isEmpty());
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(VaultTest, BackUpReplacesAConfirmedExistingFile)
{
    const QString target = outPath("old.mdb");
    {
        // The inner scope closes the file, so its text is written out before the click.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older back-up");
    }
    platform.files << target;
    window().Op1[0]->click();
    EXPECT_EQ(platform.lastTitle(), "Back-Up Saved");
    EXPECT_EQ(dump(target), dump(livePath()));
    EXPECT_EQ(filesIn(m_out.path()), QStringList{"old.mdb"});
}

TEST_F(VaultTest, BackUpOfADatabaseInUseHoldsOnlyCommittedData)
{
    markLiveData("committed");
    db::Connection desk;
    desk.open(livePath(), test::testPassword());
    // Stays open across the click, so the back-up runs beside a connection with an uncommitted
    // change. A copy that picked up the pending UPDATE would give 'not yet saved' instead of
    // 'committed'.
    db::Transaction pending(desk);
    desk.exec(QStringLiteral("UPDATE businessinfo SET description = 'not yet saved'"));

    const QString target = outPath("busy.mdb");
    platform.files << target;
    window().Op1[0]->click();
    EXPECT_EQ(platform.lastTitle(), "Back-Up Saved");
    EXPECT_EQ(markIn(target), "committed");
}

TEST_F(VaultTest, FailedBackUpIsReportedAndTouchesNothing)
{
    const QByteArray liveBefore = bytes(livePath());
    struct Case {
        const char *name;
        QString target;
    };
    const Case cases[] = {
        {"missing folder", outPath("no such folder/x.mdb")},
        {"the live file", livePath()},
    };
    for (const Case &c : cases) {
        // Without this, a case that showed no box could pass on the message left by the case
        // before it.
        platform.boxes.clear();
        platform.files << c.target;
        window().Op1[0]->click();
        EXPECT_EQ(platform.lastTitle(), "Back-Up Data") << c.name;
        EXPECT_TRUE(platform.lastText().startsWith("Your back-up could not be saved.")) << c.name;
        EXPECT_EQ(bytes(livePath()), liveBefore) << c.name;
        EXPECT_EQ(filesIn(uninstallFolder()), QStringList{"Uninstall.MDB"}) << c.name;
    }
    EXPECT_TRUE(filesIn(m_out.path()).isEmpty());
}

TEST_F(VaultTest, BackUpWithoutADatabasePasswordRefusesToWriteAPlainCopy)
{
    QSettings ini(QDir(m_program.path()).filePath("Kevra.ini"), QSettings::IniFormat);
    ini.remove("Database/Password");
    // QSettings may put off writing, and ini lives until the end of the test, so the removal is
    // written out before the click.
    ini.sync();
    platform.files << outPath("plain.mdb");
    window().Op1[0]->click();
    EXPECT_TRUE(platform.lastText().contains("holds no database password")) << platform.lastText().toStdString();
    // The message names the missing password setting but must not reveal the password itself.
    EXPECT_FALSE(platform.lastText().contains(test::testPassword()));
    EXPECT_TRUE(filesIn(m_out.path()).isEmpty());
}

TEST_F(VaultTest, CancelledDialogsAndNoAnswersChangeNothing)
{
    const QByteArray liveBefore = bytes(livePath());
    vault::BackUp &w = window();
    w.Op1[0]->click(); // save dialog cancelled
    platform.answers << false;
    w.Op1[1]->click(); // restore answered No
    platform.answers << true;
    w.Op1[1]->click(); // restore's dialog cancelled
    platform.answers << false;
    w.Op1[2]->click(); // compact answered No

    // The four clicks open 1, 0, 1 and 0 dialogs and show 0, 1, 1 and 1 boxes, which gives the 2
    // here and the 3 below. Cancelling adds no box of its own.
    EXPECT_EQ(platform.dialogs.size(), 2); // none after a No
    for (const auto &box : platform.boxes)
        EXPECT_TRUE(box.question) << box.text.toStdString();
    EXPECT_EQ(platform.boxes.size(), 3);
    EXPECT_EQ(bytes(livePath()), liveBefore);
    EXPECT_EQ(filesIn(uninstallFolder()), QStringList{"Uninstall.MDB"});
    EXPECT_TRUE(filesIn(m_out.path()).isEmpty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(VaultTest, NextDialogStartsOnTheLastChosenFile)
{
    const QString target = outPath("friday.mdb");
    platform.files << target;
    vault::BackUp &w = window();
    w.Op1[0]->click();
    platform.answers << true;
    w.Op1[1]->click(); // dialog cancelled
    ASSERT_EQ(platform.dialogs.size(), 2);
    const vault::FileDialogRequest &open = platform.dialogs.last();
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.title, "Save Back-Up As");
    // The choice made for the back-up carries over to the restore, as a full path instead of the
    // bare proposed name.
    EXPECT_EQ(open.fileName, target);
}
