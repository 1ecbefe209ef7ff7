/*
 * Builds the texts and rows of a book whose fields are filled to their limits. The text helpers
 * all go through one routine that pads a lead to an exact length, so the same call gives the same
 * text each time and a test can compare against it. Fill writes the company row, the chart, the
 * accounts, an employee and a job in that order, because later rows use the codes, names and ids
 * of earlier ones. The fixture runs Fill between the base set-up and the login.
 */
#include "support/PrintStressBook.h"

#include <QDate>

namespace kevra::test::stress {

// A lead longer than the length is cut as well. For "Beta Stores" (11 characters) and 60, one
// round of the filler is appended and the cut keeps 49 characters of it, ending in "Industries of
// the".
QString textOfLength(const QString &lead, int length)
{
    static const QString words = QStringLiteral(
        " Printing, Packaging and Allied Industries of the Northern Region with Branches at Mall Road,"
        " Gulberg and Model Town, Design Studio and Paper Converters");
    QString out = lead;
    while (out.size() < length)
        out += words;
    out.truncate(length);
    // A name never ends in a blank: the box would keep it, the print-out trims it.
    while (out.endsWith(QLatin1Char(' ')))
        out[out.size() - 1] = QLatin1Char('x');
    return out;
}

QString companyName() { return textOfLength(QStringLiteral("Zenith Stress Traders (Private) Limited,"), 100); }
QString longName(const QString &lead) { return textOfLength(lead, 60); }
QString fullName(const QString &lead) { return textOfLength(lead, 255); }

QString narration()
{
    return textOfLength(QStringLiteral("Received against invoices 101, 102 and 117 by cheque 004512 of the "
                                       "National Bank, less withholding tax deducted at source;"),
                        250);
}

// The number stands near the start, so it survives the cut and keeps the item texts apart.
QString itemName(int n) { return textOfLength(QStringLiteral("Item %1: brochure design and print,").arg(n), 250); }

namespace {

void exec(db::Connection &conn, const QString &sql, const QVariantList &values = {})
{
    conn.exec(sql, values);
}

} // namespace

// Meant to run once on a fresh book: the inserts use fixed codes, and the updates lengthen
// whatever names they find.
void Fill(db::Connection &conn)
{
    exec(conn,
         "UPDATE businessinfo SET name = ?, address = ?, telephones = ?, fax = ?, email = ?, currencyname = ?, "
         "ccode = ?",
         {companyName(), textOfLength(QStringLiteral("Plot 1147-B, Block 7, Main Boulevard,"), 255),
          textOfLength(QStringLiteral("042-35555101, 042-35555102, 0300-8445566,"), 100),
          textOfLength(QStringLiteral("042-35555103"), 40),
          textOfLength(QStringLiteral("accounts.department@zenith-stress-traders.example.com"), 60),
          QStringLiteral("Pakistani Rupee's"), QStringLiteral("Rs.")});
    // Every main type and sub type of the chart gets a long name of its own.
    exec(conn, "UPDATE AccLevel1 SET Type = Type || ' ' || substr(?, 1, 60 - length(Type))",
         {textOfLength(QStringLiteral("and Allied Heads of Account"), 60)});
    // Both uses of L2AccName read the value from before the update. A 20-character name gets a
    // blank and 40 characters of filler, 61 in all.
    exec(conn, "UPDATE AccLevel2 SET L2AccName = L2AccName || ' ' || substr(?, 1, 60 - length(L2AccName))",
         {textOfLength(QStringLiteral("of the Northern Region"), 60)});
    // Comes after the update above, so this name stays at 60 characters, and before the accounts,
    // since the bank is placed in this group.
    exec(conn, "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, ?, 110)",
         {longName(QStringLiteral("Scheduled Banks"))});
    struct Account {
        qint64 code;
        QString name;
        int type;
        int group;
    };
    // Each code begins with its group, and the group with its type: 12001002 lies in 12001, under
    // 120. A new account has to keep all three in step.
    const Account accounts[] = {
        {kBank, longName(QStringLiteral("National Bank of Pakistan, Mall Road Branch")), 110, 11001},
        {kCustomer, fullName(QStringLiteral("Al-Noor Textile Mills and Garment Exporters (Private) Limited")), 120,
         12001},
        {kCustomer2, longName(QStringLiteral("Beta Stores")), 120, 12001},
        {kExpense, longName(QStringLiteral("Repairs and Maintenance of Office Buildings")), 600, 60001},
        {kIncome, longName(QStringLiteral("Rent Received")), 400, 40001},
        {kCapital, longName(QStringLiteral("Owner's Capital Account")), 320, 32001},
    };
    for (const Account &a : accounts)
        conn.insert(QStringLiteral("AccLevel3"), {"AccCode", "AccName", "Level1ID", "Level2ID", "Address", "Phone"},
                    {a.code, a.name, a.type, a.group, textOfLength(QStringLiteral("House 12, Street 4,"), 255),
                     textOfLength(QStringLiteral("042-5551234"), 60)});
    // Default is an SQL keyword, hence the quotes around the column name.
    exec(conn, "UPDATE AccLevel3 SET AccName = AccName || ' ' || substr(?, 1, 60 - length(AccName)) "
               "WHERE \"Default\" = 1",
         {textOfLength(QStringLiteral("Account of the Head Office"), 60)});

    // The id returned here becomes the job's InchargeID, so the employee has to be inserted first.
    const qint64 emp = conn.insert(
        QStringLiteral("Employees"), {"EmpName", "Department", "Designation", "Status"},
        {longName(QStringLiteral("Muhammad Abdul Rehman Siddiqui")), QStringLiteral("Production"),
         QStringLiteral("Manager"), 0});
    // The customer's name is read back from the accounts, so the job carries exactly the stored
    // text. The two amounts are passed as formatted text, one of them in brackets, not as cents.
    conn.insert(QStringLiteral("Jobs"),
                {"JobNo", "JobDate", "JobDesc", "OrderRefDate", "ExpDeliveryDate", "CustomerCode", "CustomerName",
                 "Address", "Telephone", "Contact", "EstimatedCost", "ValueofWork", "InchargeID", "CompletionDate",
                 "Status", "DeliveryRefDate", "Remarks"},
                {qlonglong(99999999), QStringLiteral("2026-08-01"), narration(),
                 textOfLength(QStringLiteral("PO-7781 of 28-07-2026,"), 100),
                 QStringLiteral("2026-09-30"), kCustomer, AccountName(conn, kCustomer),
                 textOfLength(QStringLiteral("House 12, Street 4,"), 255), textOfLength(QStringLiteral("042-5551234"), 60),
                 longName(QStringLiteral("Mr. Imran Qureshi")), QStringLiteral("(999,999,999,999.99)"),
                 QStringLiteral("999,999,999,999.99"), emp, QStringLiteral("2026-10-15"), 1,
                 textOfLength(QStringLiteral("DC-1123 of 15-10-2026,"), 100), narration()});
}

QString AccountName(db::Connection &conn, qint64 code)
{
    return conn.scalar(QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = ?"), {code}).toString();
}

// Takes the highest id, so a test that adds a job of its own should ask for this one beforehand.
qint64 JobId(db::Connection &conn)
{
    return conn.scalar(QStringLiteral("SELECT MAX(JobID) FROM Jobs")).toLongLong();
}

} // namespace kevra::test::stress

namespace kevra::test {

// Filling before the login lets the session read the long company row. A derived fixture with its
// own SetUp has to call this one first.
void StressBookTest::SetUp()
{
    SessionTest::SetUp();
    stress::Fill(db());
    loginAs(1);
}

} // namespace kevra::test
