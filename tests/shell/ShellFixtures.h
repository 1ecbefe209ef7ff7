// Shared pieces of the shell tests: a main window logged in on a fresh database, a stand-in
// screen that counts how it is opened, a recorder of started programs, and a writer of small
// posted documents for the daily summary.
#pragma once

#include "common/ui/Platform.h"
#include "shell/Parent.h"
#include "support/Fixtures.h"

#include <QWidget>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kevra::test {

// A screen standing in for one another subsystem builds: counts its openings and the
// EditingRecord calls, and remembers the hand-over flags its Load found.
class StandInScreen : public QWidget {
    Q_OBJECT
public:
    StandInScreen(Session &session, QWidget *parent = nullptr);
    static int created;
    static int editingCalls;
    static bool loadSawLOpen;
    static void reset() { created = editingCalls = 0; loadSawLOpen = false; }
public slots:
    void EditingRecord() { ++editingCalls; }
};

// Replaces the platform effects while it lives: the clock stands on a fixed day and started
// programs are recorded (and succeed unless told otherwise).
class PlatformRecorder {
public:
    explicit PlatformRecorder(QDate today = QDate(2026, 9, 15));
    ~PlatformRecorder();
    QStringList started;
    bool startSucceeds = true;

private:
    ui::PlatformHooks m_previous;
};

// A main window logged in as a chosen user on a fresh database, on a 1024-pixel screen.
class ParentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void logInAs(int userId);
    void setRight(int rightId, int userId, bool denied);
    void registerStandIn(const QString &screen);
    // Closes the main window and lets closed windows be deleted; answers whether it closed.
    bool closeMainWindow();

    ScriptedMsgBox boxes;
    std::unique_ptr<PlatformRecorder> platform;
    std::unique_ptr<FreshDatabase> fresh;
    std::unique_ptr<Parent> parent;
};

// Adds an operator with a plain empty password (users 2 to 10).
void addUser(db::Connection &conn, int userId, const QString &password = QString());

// Writes a document header and its postings (amounts in cents; a positive amount is a debit,
// a negative one a credit). Returns its TranNo.
struct Posting {
    qint64 accCode;
    qint64 cents;
};
qint64 postDocument(db::Connection &conn, int tranType, QDate date, qint64 trAmount, std::vector<Posting> postings,
                    int fyid = 1, bool cancelled = false);

void processDeferredDeletes();

} // namespace kevra::test
