// Jobs: the save checks and the 17-column write, the customer copies, the person in charge
// (a former employee stays with the jobs that name him), the jobs dialog and the job card.
#include "accounts/JobCardRpt.h"
#include "accounts/JobRules.h"
#include "accounts/Jobs.h"
#include "common/report/Painter.h"
#include "common/report/Preview.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/BoundForm.h"
#include "common/ui/Platform.h"
#include "accounts/DetailScreenFixture.h"
#include "support/Fixtures.h"
#include "support/LayoutChecks.h"
#include "support/PlacedItems.h"
#include "support/ReadableWindow.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kevra;
using namespace kevra::accounts;
using kevra::test::itemNamed;

namespace {

// The tests compare these three texts with the message shown, word for word, so a change of
// wording in the save checks has to be repeated here. They stand in the order in which the checks
// speak: job number, customer, employee.
const QString kJobNoMsg = QStringLiteral("Job No. must be a numeric figure.");
const QString kCustomerMsg = QStringLiteral("Select a correct customer.");
const QString kEmployeeMsg = QStringLiteral(
    "Select a correct employee or leave it blank if you do not want to save an employee reference.");
// Later than the 14 August 2026 of the sample jobs, so a date box showing this day can only have
// taken it from the clock and not from a stored job.
const QDate kToday(2026, 12, 17);

// Two customers, a fixed today; on a plain session (the rules) or under the screen fixture.
template <class Base>
class JobsData : public Base {
protected:
    // The base comes first because the connection belongs to its session. The account list is
    // loaded last: customer lookups read that list and not the table, so a customer added after
    // the load stays unknown until the list is loaded again.
    void SetUp() override
    {
        Base::SetUp();
        ui::PlatformHooks hooks;
        hooks.now = [] { return QDateTime(kToday, QTime(10, 30)); };
        m_previousHooks = ui::setPlatformHooks(hooks);
        addCustomer(12001002, "Zed Traders", "1 Mall Road\nLahore", "042-111", "Mr Zed");
        addCustomer(12001003, "Ali & Sons", "7 Canal Bank", "042-222", "Ali");
        this->session().AccListRst.load(db());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp. Under the screen fixture the screen is destroyed
        // by the base's TearDown, which means it closes with the earlier hooks already back in
        // place.
        ui::setPlatformHooks(m_previousHooks);
        Base::TearDown();
    }
    // The base is a template parameter, so its members are found only through `this->`; a plain
    // session() would not compile here.
    db::Connection &db() { return this->session().Kevraconn; }
    void addCustomer(qint64 code, const QString &name, const QString &address, const QString &phone,
                     const QString &contact)
    {
        // The two level keys are the leading digits of the account code: 12001002 lies under 120
        // and 12001. They are constants here, so a code passed in must begin with 12001 to agree
        // with them.
        db().insert("AccLevel3", {"AccCode", "AccName", "Level1ID", "Level2ID", "Address", "Phone", "Contact"},
                    {code, name, 120, 12001, address, phone, contact});
    }
    // In Employees a Status of 1 means the person has left, while in Jobs the same column name
    // marks a completed job. The returned key is what a job stores as its InchargeID.
    qint64 addEmployee(const QString &name, bool hasLeft = false)
    {
        return db().insert("Employees", {"EmpName", "Status"}, {name, hasLeft ? 1 : 0});
    }
    // A job that passes every check.
    static JobInput validJob(const QString &jobNo = QStringLiteral("101"))
    {
        // The job key is left unset, so saving this input inserts a row. An inchargeId of 0 means
        // that nobody is in charge, which is accepted, unlike an empty optional. Apart from the
        // job date, the dates and amounts are free text and are expected back exactly as spelled
        // here.
        JobInput in;
        in.jobNo = jobNo;
        in.jobDate = QDate(2026, 8, 14);
        in.description = QStringLiteral("Repaint the shop front");
        in.orderRefDate = QStringLiteral("PO-77 of 10-8-2026");
        in.expDeliveryDate = QStringLiteral("end of August");
        in.customerCode = QStringLiteral("12001002");
        in.customerName = QStringLiteral("Zed Traders");
        in.address = QStringLiteral("1 Mall Road\nLahore");
        in.telephone = QStringLiteral("042-111");
        in.contact = QStringLiteral("Mr Zed");
        in.estimatedCost = QStringLiteral("12,000");
        in.valueOfWork = QStringLiteral("15000.50");
        in.inchargeId = 0;
        in.completionDate = QStringLiteral("2026-08-30");
        in.completed = false;
        in.deliveryRefDate = QStringLiteral("DN-5");
        in.remarks = QStringLiteral("Two coats");
        return in;
    }
    // Each call runs a new query, so a recordset fetched before a save has to be fetched again to
    // see what the save wrote.
    db::Recordset job(qint64 jobId) { return db().query("SELECT * FROM Jobs WHERE JobID = ?", {jobId}); }
    qint64 jobCount() { return db().scalar("SELECT count(*) FROM Jobs").toLongLong(); }

private:
    ui::PlatformHooks m_previousHooks;
};

using JobsTest = JobsData<kevra::test::SessionTest>;

// The dialog over two stored jobs (7 and the completed 20); job cards land in `printed`.
class JobsScreen : public JobsData<kevra::test::DetailScreenTest<Jobs>> {
protected:
    void SetUp() override
    {
        // Everything is stored before open(), because the screen shows what it finds when it is
        // built. Job 20 is saved before job 7, which gives it the lower key; a list in key order
        // would therefore put 20 first, and the tests that expect 7 on top really prove the order
        // by number.
        JobsData::SetUp();
        bob = addEmployee("Bob");
        carol = addEmployee("Carol");
        JobInput second = validJob("20");
        second.inchargeId = bob;
        second.completed = true;
        secondId = saveJob(db(), second);
        JobInput first = validJob("7");
        // Only code, name and address are replaced. The telephone and contact of job 7 remain
        // those of Zed Traders, so they can't serve to tell the two jobs apart.
        first.customerCode = "12001003";
        first.customerName = "Ali & Sons";
        first.address = "7 Canal Bank";
        firstId = saveJob(db(), first);
        open();
    }
    void selectRow(int row)
    {
        // Moves the current index as a user's choice would. Qt reports no change when the row is
        // already current, so reloading a job this way takes a detour over another row.
        screen->Grid->setCurrentIndex(screen->JobRst->index(row, 0));
    }
    void typeCode(const QString &code)
    {
        // Key clicks add to the text already in the box, so it is emptied first. Unlike setText,
        // they also raise the signals that Qt keeps for editing by the user.
        screen->PartyCodeTxt->clear();
        QTest::keyClicks(screen->PartyCodeTxt, code);
    }
    QString cell(int row, int column) const
    {
        return screen->JobRst->index(row, column).data().toString();
    }

    qint64 bob = 0, carol = 0, firstId = 0, secondId = 0;
};

} // namespace

TEST_F(JobsTest, SaveChecksRefuseInOrderWithTheirMessages)
{
    // In `incharge`, an empty optional stands for a typed name that matches nobody, 0 for a blank
    // box and another number for an employee's key. The check receives only the input and no
    // connection, so the key 4 below needs no employee row behind it.
    struct Case {
        const char *jobNo;
        const char *customerName;
        std::optional<qint64> incharge;
        QString expected; // empty: accepted
    };
    const Case cases[] = {
        {"", "", std::nullopt, kJobNoMsg},          // every check fails: the first speaks
        {"12a", "Zed Traders", 0, kJobNoMsg},
        {"1.5", "Zed Traders", 0, kJobNoMsg},      // a job number is a whole figure
        {"-3", "Zed Traders", 0, kJobNoMsg},
        {"   ", "Zed Traders", 0, kJobNoMsg},
        {"99999999999999999999", "Zed Traders", 0, kJobNoMsg}, // beyond any stored number
        {"12", "", std::nullopt, kCustomerMsg},
        {"12", "Zed Traders", std::nullopt, kEmployeeMsg},
        {" 12 ", "Zed Traders", 0, {}},
        {"00012345", "Zed Traders", 4, {}},
    };
    for (const Case &c : cases) {
        JobInput in = validJob(c.jobNo);
        in.customerName = c.customerName;
        in.inchargeId = c.incharge;
        const Check refusal = checkSaveJob(in);
        // An accepted case stops here because there is no refusal to read. For the others, the
        // ASSERT below keeps the test from dereferencing an empty one.
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(refusal) << c.jobNo;
            continue;
        }
        ASSERT_TRUE(refusal) << c.jobNo;
        EXPECT_EQ(refusal->text, c.expected) << c.jobNo;
        EXPECT_EQ(refusal->title, "Cannot Save");
    }
}

TEST_F(JobsTest, SaveWritesTheSeventeenColumnsAndANewJobGetsTheKeyOfItsInsert)
{
    // Blanks and leading zeros are accepted around the number: " 0042 " has to read back as 42,
    // and the count at the end finds both jobs with a plain JobNo = 42.
    JobInput in = validJob(" 0042 ");
    in.inchargeId = addEmployee("Bob");
    in.completed = true;
    const qint64 id = saveJob(db(), in);
    EXPECT_EQ(id, db().scalar("SELECT max(JobID) FROM Jobs").toLongLong());

    db::Recordset row = job(id);
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.value("JobNo").toLongLong(), 42);
    // Fourteen columns are compared as text; JobNo, InchargeID and Status are checked on their own
    // and complete the seventeen. The amounts keep the spelling of the input, so "12,000" retains
    // its comma and "15000.50" gains none.
    const std::pair<const char *, QString> stored[] = {
        {"JobDate", "2026-08-14"},         {"JobDesc", in.description},   {"OrderRefDate", in.orderRefDate},
        {"ExpDeliveryDate", in.expDeliveryDate}, {"CustomerCode", "12001002"}, {"CustomerName", "Zed Traders"},
        {"Address", in.address},           {"Telephone", "042-111"},      {"Contact", "Mr Zed"},
        {"EstimatedCost", "12,000"},       {"ValueofWork", "15000.50"},  {"CompletionDate", "2026-08-30"},
        {"DeliveryRefDate", "DN-5"},       {"Remarks", "Two coats"},
    };
    for (const auto &[column, value] : stored)
        EXPECT_EQ(row.text(column), value) << column;
    EXPECT_EQ(row.integer("InchargeID"), *in.inchargeId);
    EXPECT_TRUE(row.flag("Status"));

    // An edit rewrites the same row; a second job with the same number is a job of its own.
    in.jobId = id;
    in.remarks = "Three coats";
    // Zero and false are set on purpose: they show that an update also writes values that were
    // cleared, instead of leaving the earlier employee and the completed mark in the row.
    in.inchargeId = 0;
    in.completed = false;
    EXPECT_EQ(saveJob(db(), in), id);
    row = job(id);
    EXPECT_EQ(row.text("Remarks"), "Three coats");
    EXPECT_EQ(row.integer("InchargeID"), 0);
    EXPECT_FALSE(row.flag("Status"));
    // The empty key alone turns the next save into an insert. With `id` still in it, the same call
    // would rewrite the first row and return that key again.
    in.jobId = QVariant();
    EXPECT_NE(saveJob(db(), in), id);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Jobs WHERE JobNo = 42").toLongLong(), 2);
}

TEST_F(JobsTest, CustomerCopyComesFromTheAccountAndIsEmptyForAnUnknownCode)
{
    const CustomerCopy zed = customerCopy(session().AccListRst, "12001002");
    EXPECT_EQ(zed.name, "Zed Traders");
    EXPECT_EQ(zed.address, "1 Mall Road\nLahore");
    EXPECT_EQ(zed.telephone, "042-111");
    EXPECT_EQ(zed.contact, "Mr Zed");
    // Any account is accepted; the picker's scope limits only what its list offers.
    EXPECT_EQ(customerCopy(session().AccListRst, "10001001").name, "Cash in Hand");
    // Nothing typed, no number, a number without an account, and a known code with a letter after
    // it. The last one shows that the whole text must be a code: the valid digits at its start do
    // not bring up Zed Traders.
    for (const char *code : {"", "abc", "99999999", "12001002x"}) {
        const CustomerCopy none = customerCopy(session().AccListRst, code);
        EXPECT_TRUE(none.name.isEmpty() && none.address.isEmpty() && none.telephone.isEmpty() &&
                    none.contact.isEmpty())
            << code;
    }
}

TEST_F(JobsTest, InchargeChoicesAreCurrentEmployeesAndTheJobsOwnFormerOne)
{
    // Inserted in the order zoe, Adam, Bob, so the lists expected below can only come from sorting
    // by name. Adam is the one who has left.
    const qint64 zoe = addEmployee("zoe");
    const qint64 adam = addEmployee("Adam", true);
    const qint64 bob = addEmployee("Bob");
    auto names = [](const std::vector<InchargeEntry> &entries) {
        QStringList out;
        for (const InchargeEntry &e : entries)
            out << e.name;
        return out;
    };
    const std::vector<InchargeEntry> current = inchargeChoices(db());
    EXPECT_EQ(names(current), QStringList({"Bob", "zoe"}));
    // The second argument is the employee a job already names. It brings Adam back although he has
    // left, but adds nothing for Bob, who is offered anyway and must not appear twice.
    EXPECT_EQ(names(inchargeChoices(db(), adam)), QStringList({"Adam", "Bob", "zoe"}));
    EXPECT_EQ(names(inchargeChoices(db(), bob)), QStringList({"Bob", "zoe"}));

    // Blank text gives 0, a full name matches whatever its case, and anything else gives an empty
    // optional, which checkSaveJob turns into the employee message. "Bo" is refused although only
    // Bob begins with it: there is no completion of partial names.
    EXPECT_EQ(inchargeOf(current, ""), 0);
    EXPECT_EQ(inchargeOf(current, "ZOE"), zoe);
    EXPECT_EQ(inchargeOf(current, "Adam"), std::nullopt); // has left: not offered
    EXPECT_EQ(inchargeOf(current, "Bo"), std::nullopt);
}

TEST_F(JobsTest, JobListHoldsEveryJobByNumberCompletedOnesIncluded)
{
    // Sorted as text these numbers would run 100, 30, 4; sorted as figures they run 4, 30, 100.
    // The number 4 occurs twice, so a list that merged jobs of the same number would come out one
    // short.
    for (auto [no, done] : {std::pair{"30", true}, {"4", false}, {"100", false}, {"4", true}}) {
        JobInput in = validJob(no);
        in.completed = done;
        saveJob(db(), in);
    }
    db::Recordset rows = jobList(db());
    QStringList order;
    // A "c" is added for a completed job, so a single comparison checks the order and the Status
    // flag together.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        order << rows.text("JobNo") + (rows.flag("Status") ? "c" : "");
    EXPECT_EQ(order, QStringList({"4", "4c", "30c", "100"}));
}

TEST_F(JobsScreen, LoadShowsTheFirstJobByNumberWithTheCopiesStoredWithIt)
{
    // The account changed after the job was written: the job keeps what it copied.
    db().exec("UPDATE AccLevel3 SET AccName = 'Ali Brothers', Address = 'New Town' WHERE AccCode = 12001003");
    // Without this reload the session would still hold the old name, and the test would pass even
    // if the screen looked the customer up again instead of showing the job's copy.
    session().AccListRst.load(db());
    open();

    EXPECT_EQ(screen->windowTitle(), "Job Card");
    EXPECT_EQ(screen->DocNo->text(), "7");
    EXPECT_EQ(screen->JobID->text(), QString::number(firstId));
    EXPECT_EQ(screen->PartyCodeTxt->text(), "12001003");
    EXPECT_EQ(screen->PartyNameTxt->text(), "Ali & Sons");
    EXPECT_EQ(screen->PartyAddress->toPlainText(), "7 Canal Bank");
    EXPECT_EQ(screen->Desc->toPlainText(), "Repaint the shop front");
    EXPECT_EQ(screen->TrDate->date(), QDate(2026, 8, 14));
    EXPECT_EQ(screen->EmpList->currentText(), "");
    EXPECT_TRUE(screen->JobCard->isEnabled());

    // The list: every job by number, a completed one marked in its Status column.
    ASSERT_EQ(screen->JobRst->rowCount(), 2);
    EXPECT_EQ(screen->JobRst->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "  Job No.");
    EXPECT_EQ(cell(0, 0), "7");
    EXPECT_EQ(cell(0, 1), "14-08-2026");
    // The list formats the amount for display: the job stores "15000.50" and the cell shows it
    // with a thousands comma.
    EXPECT_EQ(cell(0, 4), "15,000.50");
    EXPECT_EQ(cell(0, 6), "");
    EXPECT_EQ(cell(1, 0), "20");
    EXPECT_EQ(cell(1, 6), "Completed");
    EXPECT_EQ(screen->Grid->currentIndex().row(), 0);

    // Choosing the second job shows its own customer and person in charge.
    selectRow(1);
    EXPECT_EQ(screen->DocNo->text(), "20");
    EXPECT_EQ(screen->PartyNameTxt->text(), "Zed Traders");
    EXPECT_EQ(screen->EmpList->currentText(), "Bob");
    EXPECT_TRUE(screen->CompleteOpt->isChecked());
    // The tester checks the model's rows, columns and parents as soon as it is constructed; in
    // Fatal mode a broken rule ends the test program instead of counting as one failed check.
    QAbstractItemModelTester tester(screen->JobRst, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(JobsScreen, AddedJobTakesTheCustomersDetailsAndIsSavedWhole)
{
    QTest::mouseClick(screen->AddBttn, Qt::LeftButton);
    // While a job is being added, the list is locked so that no other job can replace the input,
    // and the card is locked because there is no stored job to print. All three controls come back
    // after the save.
    EXPECT_FALSE(screen->AddBttn->isEnabled());
    EXPECT_FALSE(screen->Grid->isEnabled());
    EXPECT_FALSE(screen->JobCard->isEnabled());
    EXPECT_EQ(screen->DocNo->text(), "");
    EXPECT_EQ(screen->TrDate->date(), kToday);
    EXPECT_EQ(screen->PartyCodeTxt->text(), "");
    EXPECT_EQ(screen->PartyNameTxt->text(), "");
    EXPECT_EQ(screen->EmpList->currentText(), "");
    EXPECT_FALSE(screen->CompleteOpt->isChecked());

    QTest::keyClicks(screen->DocNo, "55");
    typeCode("12001002");
    EXPECT_EQ(screen->PartyNameTxt->text(), "Zed Traders");
    EXPECT_EQ(screen->PartyAddress->toPlainText(), "1 Mall Road\nLahore");
    EXPECT_EQ(screen->PartyTel->text(), "042-111");
    EXPECT_EQ(screen->PartyContact->text(), "Mr Zed");
    screen->PartyTel->setText("0300-999"); // the copies may be edited
    screen->EmpList->setCurrentIndex(screen->EmpList->findText("Carol"));
    screen->Desc->setPlainText("Fit shelves");
    QTest::mouseClick(screen->SaveBttn, Qt::LeftButton);

    // This must hold before the row is read: after a refused save, max(JobID) would return one of
    // the jobs from SetUp and the checks below would fail with misleading values.
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    const qint64 id = db().scalar("SELECT max(JobID) FROM Jobs").toLongLong();
    db::Recordset row = job(id);
    EXPECT_EQ(row.integer("JobNo"), 55);
    EXPECT_EQ(row.text("JobDate"), "2026-12-17");
    EXPECT_EQ(row.integer("CustomerCode"), 12001002);
    EXPECT_EQ(row.text("CustomerName"), "Zed Traders");
    EXPECT_EQ(row.text("Telephone"), "0300-999");
    EXPECT_EQ(row.integer("InchargeID"), carol);
    EXPECT_EQ(row.text("JobDesc"), "Fit shelves");

    // Later changes to the customer leave the job's copies as stored.
    db().exec("UPDATE AccLevel3 SET AccName = 'Zed Holdings', Phone = '1' WHERE AccCode = 12001002");
    session().AccListRst.load(db());
    EXPECT_EQ(job(id).text("CustomerName"), "Zed Traders");

    // Browsing again, with the saved job current.
    EXPECT_TRUE(screen->AddBttn->isEnabled());
    EXPECT_TRUE(screen->Grid->isEnabled());
    EXPECT_TRUE(screen->JobCard->isEnabled());
    EXPECT_EQ(screen->JobID->text(), QString::number(id));
    EXPECT_EQ(screen->JobRst->rowCount(), 3);
    EXPECT_EQ(screen->Grid->currentIndex().row(), 2); // 7, 20, 55
}

TEST_F(JobsScreen, RefusedSaveKeepsTheInputAndWritesNothing)
{
    QTest::mouseClick(screen->AddBttn, Qt::LeftButton);
    // Each round below repairs the fault just reported and leaves the next one in place, so the
    // three messages also show that the screen follows the order of the checks. The count has to
    // stay at this value until the fourth save.
    const qint64 before = jobCount();

    QTest::keyClicks(screen->DocNo, "5b");
    typeCode("12001002");
    QTest::mouseClick(screen->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), kJobNoMsg);

    screen->DocNo->setText("5");
    typeCode("99999999"); // no account bears it
    EXPECT_EQ(screen->PartyNameTxt->text(), "");
    screen->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), kCustomerMsg);

    typeCode("12001003");
    screen->EmpList->setEditText("Nobody");
    screen->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), kEmployeeMsg);
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(jobCount(), before);
    EXPECT_EQ(screen->DocNo->text(), "5");
    EXPECT_EQ(screen->EmpList->currentText(), "Nobody");
    EXPECT_FALSE(screen->AddBttn->isEnabled()); // still adding

    screen->EmpList->setEditText(""); // blank: no person in charge
    screen->SaveBttn_Click();
    // Still three messages, so this save passed without a word. The blank box was accepted as
    // "nobody" and is stored as 0.
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(jobCount(), before + 1);
    EXPECT_EQ(db().scalar("SELECT InchargeID FROM Jobs WHERE JobNo = 5").toLongLong(), 0);
}

TEST_F(JobsScreen, FailedWriteIsReportedAndTheScreenKeepsTheNewJob)
{
    // A temporary trigger exists only on the connection that created it, and it works here because
    // db() is the session's own connection. It aborts inserts into Jobs, and its text is what the
    // message box must pass on. The two jobs of SetUp are already stored by then.
    db().exec("CREATE TEMP TRIGGER NoJobs BEFORE INSERT ON Jobs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    screen->AddBttn_Click();
    screen->DocNo->setText("9");
    typeCode("12001002");
    screen->SaveBttn_Click();
    EXPECT_EQ(boxes.lastTitle(), "Cannot Save");
    EXPECT_TRUE(boxes.lastText().contains("disk is full")) << boxes.lastText().toStdString();
    EXPECT_EQ(jobCount(), 2);
    // The form must stay in its adding state after the failure; otherwise a second Save would no
    // longer be an insert of job 9.
    EXPECT_TRUE(screen->form().isNew());
    EXPECT_EQ(screen->DocNo->text(), "9");
    EXPECT_EQ(screen->PartyNameTxt->text(), "Zed Traders");
}

TEST_F(JobsScreen, CancelAndChoosingAnotherJobDropUnsavedWork)
{
    // Starting from job 20 gives the Cancel below something to prove: it goes to the first job of
    // the list, not back to the one shown before Add was pressed.
    selectRow(1);
    screen->AddBttn_Click();
    screen->DocNo->setText("77");
    typeCode("12001003");
    screen->CancelBttn_Click();
    EXPECT_EQ(jobCount(), 2);
    EXPECT_EQ(screen->DocNo->text(), "7"); // the first job by number
    EXPECT_EQ(screen->PartyNameTxt->text(), "Ali & Sons");
    EXPECT_TRUE(screen->AddBttn->isEnabled() && screen->Grid->isEnabled() && screen->JobCard->isEnabled());

    // Cancel on the job shown also drops changes of the boxes that are not bound.
    typeCode("12001002");
    screen->Remarks->setPlainText("changed");
    screen->CancelBttn_Click();
    EXPECT_EQ(screen->PartyNameTxt->text(), "Ali & Sons");
    EXPECT_EQ(screen->Remarks->toPlainText(), "Two coats");

    // Pending edits of a stored job, bound boxes or not, are dropped by choosing another one.
    screen->DocNo->setText("x");
    typeCode("12001002");
    screen->EmpList->setCurrentIndex(screen->EmpList->findText("Bob"));
    // The first row is still the current one, so choosing it directly would change nothing. Going
    // to row 1 and back makes the screen load job 7 again from what is stored.
    selectRow(1);
    selectRow(0);
    EXPECT_EQ(screen->DocNo->text(), "7");
    EXPECT_EQ(screen->PartyCodeTxt->text(), "12001003");
    EXPECT_EQ(screen->PartyNameTxt->text(), "Ali & Sons");
    EXPECT_EQ(screen->EmpList->currentText(), "");
    EXPECT_EQ(job(firstId).integer("JobNo"), 7);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(JobsScreen, FormerPersonInChargeIsKeptWhenTheJobIsSavedForAnotherChange)
{
    db().exec("UPDATE Employees SET Status = 1 WHERE EmpID = ?", {bob});
    // A new screen is built after the change, so that Bob is already a former employee when it
    // reads its data.
    open();
    selectRow(1);
    // Bob has left: listed for his own job only.
    EXPECT_EQ(screen->EmpList->currentText(), "Bob");
    screen->Remarks->setPlainText("Handed over");
    screen->SaveBttn_Click();
    ASSERT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_EQ(job(secondId).integer("InchargeID"), bob);
    EXPECT_EQ(job(secondId).text("Remarks"), "Handed over");

    selectRow(0);
    EXPECT_EQ(screen->EmpList->findText("Bob"), -1);
    // The name belongs to a real employee, yet for this job it is refused like an unknown one,
    // since Bob is not among the choices offered for it.
    screen->EmpList->setEditText("Bob");
    screen->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), kEmployeeMsg);

    // An employee deleted meanwhile: the untouched box keeps the stored reference.
    db().exec("UPDATE Jobs SET InchargeID = 999 WHERE JobID = ?", {firstId});
    // Cancel makes the screen read the row again and pick up the 999. No employee has that key, so
    // the box is blank, and a blank box normally saves as 0; the stored number survives only
    // because nobody touched the box.
    screen->CancelBttn_Click();
    EXPECT_EQ(screen->EmpList->currentText(), "");
    screen->SaveBttn_Click();
    EXPECT_EQ(job(firstId).integer("InchargeID"), 999);
}

TEST_F(JobsScreen, JobCardPrintsTheStoredJob)
{
    session().BizName = "Kevra Traders";
    session().BizAdd = "12 Mall Road";
    session().BizTel = "Tel: 042-555";
    session().BizEMail = "E-Mail: desk@kevra.pk";
    // With an empty user name the "Prepared By" checks would pass on the bare caption, so the test
    // insists on a name first.
    ASSERT_FALSE(session().UName.isEmpty());
    selectRow(1);
    // Unsaved changes on the screen, the person in charge included, do not reach the card.
    screen->DocNo->setText("999");
    screen->EmpList->setCurrentIndex(screen->EmpList->findText("Carol"));
    // Bob is marked as having left just before printing: the card has to name the stored person in
    // charge whether or not he is still employed.
    db().exec("UPDATE Employees SET Status = 1 WHERE EmpID = ?", {bob});
    QTest::mouseClick(screen->JobCard, Qt::LeftButton);

    ASSERT_EQ(printed.size(), 1u);
    const report::Layout &card = printed[0];
    // Setting this variable to a file path also writes the card as a PDF, for looking at it by
    // eye. The checks are the same with or without it.
    if (qEnvironmentVariableIsSet("KEVRA_KEEP_PDF"))
        report::WritePdf(card, qEnvironmentVariable("KEVRA_KEEP_PDF"));
    EXPECT_EQ(card.caption, "Job Card");
    ASSERT_EQ(card.pages.size(), 1u);
    const report::Page &page = card.pages[0];
    const QStringList texts = page.texts();
    EXPECT_EQ(texts.mid(0, 5).join('|'), "Kevra Traders|12 Mall Road|Tel: 042-555|E-Mail: desk@kevra.pk|JOB CARD");
    auto text = [&](const char *name) {
        const report::PlacedItem *item = page.find(name);
        return item ? item->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(text("JobNo"), "20");
    EXPECT_EQ(text("JobDate"), "14/08/2026");
    EXPECT_EQ(text("InchLbl"), "Bob");
    EXPECT_EQ(text("Status"), "Completed");
    EXPECT_EQ(text("CustomerName"), "Zed Traders");
    EXPECT_EQ(text("Address"), "1 Mall Road\nLahore");
    EXPECT_EQ(text("EstimatedCost"), "12,000");
    EXPECT_EQ(text("ValueofWork"), "15000.50");
    EXPECT_EQ(text("Remarks"), "Two coats");
    EXPECT_EQ(text("PrintByLbl"), "Prepared By: " + session().UName);
    EXPECT_EQ(text("DateLbl2"), "Date 17-12-2026");
    // Captions come before their values, the footer last.
    EXPECT_LT(texts.indexOf("Job No."), texts.indexOf("20"));
    EXPECT_EQ(texts.last(), "Prepared By: " + session().UName);

    // An open job without a person in charge prints both empty.
    selectRow(0);
    screen->JobCard_Click();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(itemNamed(printed[1].pages[0], "Status").text, "");
    EXPECT_EQ(itemNamed(printed[1].pages[0], "InchLbl").text, "");
    EXPECT_FALSE(printed[1].texts().contains("Completed"));
}

TEST_F(JobsScreen, JobCardIsUnavailableWhileAddingAndWithoutAJob)
{
    screen->AddBttn_Click();
    EXPECT_FALSE(screen->JobCard->isEnabled());
    // A disabled button swallows mouse clicks, so the handler is called directly: it must itself
    // decline to print when no stored job is shown.
    screen->JobCard_Click();
    EXPECT_TRUE(printed.empty());

    db().exec("DELETE FROM Jobs");
    open();
    EXPECT_FALSE(screen->JobCard->isEnabled());
    screen->JobCard_Click();
    EXPECT_TRUE(printed.empty());
    // Save with nothing to write and Add not pressed asks for Add.
    screen->DocNo->setText("1");
    typeCode("12001002");
    screen->SaveBttn_Click();
    EXPECT_EQ(boxes.lastText(), "Click on Add Button before adding record.");
    EXPECT_EQ(jobCount(), 0);
}

TEST_F(JobsScreen, CompletedJobStaysListedAndIsStoredAsCompleted)
{
    screen->CompleteOpt->setChecked(true);
    screen->SaveBttn_Click();
    EXPECT_TRUE(job(firstId).flag("Status"));
    // Both jobs stay in the list although both are now completed: job 20 was stored that way in
    // SetUp and job 7 has just been. That is also why the count of open jobs below is zero.
    EXPECT_EQ(screen->JobRst->rowCount(), 2);
    EXPECT_EQ(cell(0, 6), "Completed");
    // The document screens list open jobs only.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Jobs WHERE Status = 0").toLongLong(), 0);
}

TEST_F(JobsScreen, CustomerPickerOffersCustomersAndEnterMovesToTheName)
{
    screen->activateWindow();
    // Qt gives keyboard focus only within the active window, so without this wait the focus checks
    // below could fail for reasons unrelated to the picker.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->AddBttn_Click();
    screen->PartyCodeTxt->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen->PartyCodeTxt->hasFocus());
    QTest::keyClicks(screen->PartyCodeTxt, "a");
    // Customers only ("Cash in Hand" and "Sales" also hold an "a").
    QStringList offered;
    // The typed "a" is matched inside the names and regardless of case, as in "Walk-in", "Traders"
    // and "Ali". The entries come in order of their codes, not of their names.
    for (const ui::PickEntry &e : screen->Picker->entries())
        offered << e.display();
    EXPECT_EQ(offered, QStringList({"12001001  Walk-in Customer", "12001002  Zed Traders", "12001003  Ali & Sons"}));
    EXPECT_TRUE(screen->Picker->listShown());
    EXPECT_EQ(screen->Picker->IListTimer().interval(), 200);

    // This first Down only moves the focus from the code box into the list. The next one steps
    // from Walk-in Customer to the second entry, Zed Traders, and Return takes it over.
    QTest::keyClick(screen->PartyCodeTxt, Qt::Key_Down);
    QWidget *list = QApplication::focusWidget();
    ASSERT_EQ(list, screen->Picker->AccCodeList());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(screen->PartyCodeTxt->text(), "12001002");
    EXPECT_EQ(screen->PartyContact->text(), "Mr Zed");
    EXPECT_EQ(QApplication::focusWidget(), screen->PartyNameTxt);
}

// A job with the largest value and a 40-character customer: the list shows every caption, the
// value, the dates, the status and the texts whole, its text columns share the room the others
// leave, and the locked name box shows the start of the name.
TEST_F(JobsTest, ListReadsWholeOnTheSmallestDesktopAndTheNameFromItsStart)
{
    JobInput in = validJob("12345678");
    in.description = QStringLiteral("Complete electrical rewiring");
    in.customerName = QStringLiteral("Northern Textile Mills (Private) Limited");
    in.valueOfWork = QStringLiteral("987654321098.76");
    in.completed = true;
    saveJob(db(), in);
    Jobs dialog(session());
    dialog.show();

    EXPECT_LE(dialog.frameGeometry().width(), test::kSmallestDesktop.width());
    EXPECT_EQ(dialog.JobRst->index(0, 4).data().toString(), "987,654,321,098.76");
    const QStringList faults = test::readabilityFaults(&dialog);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    int columns = 0;
    for (int c = 0; c < dialog.JobRst->columnCount(); ++c)
        columns += dialog.Grid->columnWidth(c);
    // The columns fill the visible width exactly: a smaller sum would leave an empty strip at the
    // right, a larger one would make the list scroll sideways.
    EXPECT_EQ(columns, dialog.Grid->viewport()->width());
    EXPECT_GT(dialog.Grid->columnWidth(7), dialog.Grid->horizontalHeader()->sectionSizeHint(7)) << "the remarks have room";

    EXPECT_EQ(dialog.PartyNameTxt->text(), in.customerName);
    // Setting the text of a line edit leaves its cursor at the end, which scrolls a long name
    // until only its tail is visible. At position 0 the box shows the beginning.
    EXPECT_EQ(dialog.PartyNameTxt->cursorPosition(), 0);
}

TEST_F(JobsTest, JobCardGrowsLongTextsInItsBoxesAndFitsTheLargestCosts)
{
    const QString longName = QStringLiteral("Zeta International Trading Corporation (Private) Limited, Karachi "
                                            "Export Processing Zone, Landhi Industrial Area");
    const QString longText = QStringLiteral("Strip the old paint, repair the plaster and the cracked lintels, prime "
                                            "and repaint the whole shop front in two coats of weather-proof enamel, "
                                            "replace the signboard lights and hand over with a written guarantee");
    const QString largest = QStringLiteral("(999,999,999,999.99)");
    const qint64 emp = addEmployee(QStringLiteral("Muhammad Abdul Rehman Siddiqui of the Works and Maintenance Department"));
    // The row is inserted directly, so the card is tested on the stored columns alone, without the
    // save checks or the dialog. Nearly every text is longer than one line, and the description
    // holds the long text twice with a line break between.
    const qint64 jobId = db().insert(
        "Jobs",
        {"JobNo", "JobDate", "JobDesc", "OrderRefDate", "ExpDeliveryDate", "CustomerCode", "CustomerName", "Address",
         "Telephone", "Contact", "EstimatedCost", "ValueofWork", "InchargeID", "CompletionDate", "Status",
         "DeliveryRefDate", "Remarks"},
        {123456789, "2026-08-14", longText + "\n" + longText, longText, longText, 12001002, longName,
         longText + "\nLahore\nPunjab", longText, longName, largest, largest, emp, longText, 1, longText, longText});
    JobCardRpt card(session(), jobCardRow(db(), jobId));
    const report::Layout l = report::LayOut(card.report(), kToday);
    // The faults are joined into one string and compared with an empty one, so a failure prints
    // them all instead of just their number.
    EXPECT_EQ(kevra::test::LayoutFaults(l).join('\n').toStdString(), "");
    // Every text is printed whole; the costs stand on one line each.
    const report::Page &p = l.pages.at(0);
    for (const char *name : {"CustomerName", "Contact", "OrderRefDate", "InchLbl"})
        EXPECT_GT(itemNamed(p, name).lines.size(), 1) << name;
    EXPECT_EQ(itemNamed(p, "EstimatedCost").lines, QStringList{largest});
    EXPECT_EQ(itemNamed(p, "ValueofWork").lines, QStringList{largest});
    // The customer's box holds its four values, and the remarks come after the box.
    const QRect box = itemNamed(p, "PartyBox").rect;
    EXPECT_GE(box.bottom(), itemNamed(p, "Telephone").rect.bottom());
    // The remarks may land on a later page, so all pages are searched and the first match is kept.
    // The ASSERT below guards the pointer in case none is found.
    const report::PlacedItem *remarks = nullptr;
    for (const report::Page &page : l.pages)
        if (const report::PlacedItem *r = page.find("Remarks"))
            remarks = remarks ? remarks : r;
    ASSERT_TRUE(remarks);
    // Joining the lines with blanks gives the original only if each line was broken at a blank and
    // no word was lost. A break inside "weather-proof" would add a blank and fail here.
    EXPECT_EQ(remarks->lines.join(' '), longText);
}
