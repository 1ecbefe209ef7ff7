#include "support/StressBook.h"

#include "common/db/Transaction.h"
#include "common/session/Codes.h"

#include <stdexcept>
#include <vector>

namespace kevra::test::stress {

const QString CompanyName = QStringLiteral(
    "Kevra Stress Testing Textile Spinning, Weaving, Dyeing, Printing & Garment Export Company (Pvt) Ltd.");
const QString Customer40 = QStringLiteral("Northern Textile Mills (Private) Limited");
const QString LongCustomerName = QStringLiteral("Atlantic Cotton Spinning, Weaving and Finishing Mills (Private) Limited");
const QString BankName = QStringLiteral("Northern Bank of Commerce and Industry Limited, Main Boulevard Branch 0042");
const QString ExpenseName = QStringLiteral("Freight, Carriage and Handling Charges on Export Shipments to Europe Ltd");
const QString EmployeeName = QStringLiteral("Alexander Montgomery Wellington-Smyth Jr, Regional Sales Manager North");
const QString RegionName = QStringLiteral("Northern Punjab, Potohar Plateau & Azad Kashmir Territories.");
const QString SubRegionName = QStringLiteral("Rawalpindi Cantonment, Chaklala Scheme III & Westridge Areas");
const QString SectorName = QStringLiteral("Textile Spinning, Weaving, Dyeing, Printing, Garment Exports");
const QString SubTypeName = QStringLiteral("Trade Debtors: Local Textile Mills, Exporters & Distributors");
const QString BankSubTypeName = QStringLiteral("Current Accounts with Scheduled Banks & Islamic Windows (PK)");
const QString JobDescription = QStringLiteral(
    "Supply, installation, testing and commissioning of complete dyeing and finishing range for knitted fabrics, "
    "with effluent treatment plant, boiler house, steam lines & two years of on-site maintenance.");
const QString Address = QStringLiteral(
    "Plot No. 42-B, Sector 15, Korangi Industrial Area, Near Korangi Crossing and Opposite Pakistan Refinery "
    "Gate No. 3, Behind the Central Warehouse of the Export Processing Zone Authority, Landhi Township, Karachi "
    "East, Sindh 74900, Pakistan (Postal Box 123)");

namespace {

constexpr qint64 Cash = 10001001;
constexpr qint64 Region = 2; // of the regions, sub regions and sectors, after the shipped "General"
constexpr qint64 Sector = 2;
// The largest credit limit there is: 999,999,999,999.99, its box shows it whole.
constexpr qint64 CreditLimit = 99999999999999;
constexpr qint64 Sales = 40001001;
constexpr int Year = 1;
const QString Narration = QStringLiteral(
    "Combed cotton yarn 30s, export quality, in bags of 100 pounds each, for the winter season");

QString day(QDate d)
{
    return d.toString(Qt::ISODate);
}

// A date typed into a text box (a cheque's), as a user types one.
QString typedDay(QDate d)
{
    return d.toString(QStringLiteral("dd-MM-yyyy"));
}

QVariant amountOrNull(qint64 cents)
{
    return cents == 0 ? QVariant() : QVariant(cents);
}

// Every other customer's name: exactly 40 characters, numbered so they sort in order.
QString customerName(int i)
{
    if (i == 0)
        return Customer40;
    if (i == 1)
        return LongCustomerName;
    return QStringLiteral("Eastern Cotton Weaving Mills No. %1 Ltd").arg(i, 3, 10, QLatin1Char('0'));
}

// The amount of each customer's invoice: the named ones at the ceiling, the rest below it.
qint64 invoiceAmount(int i)
{
    return i < 2 || i % 50 == 0 ? Ceiling : i == 2 ? 100000 : Ceiling - qint64(i) * 333333333;
}

qint64 customerCode(int i)
{
    return FirstCustomer + i;
}

struct Line {
    qint64 account;
    QString name;
    qint64 debit;
    qint64 credit;
    QString desc;
};

class Writer {
public:
    explicit Writer(db::Connection &conn) : m_conn(conn) {}

    // A document's header. A receipt from a customer names the cash or bank account it is
    // received in (PartyCode2 and Text2) beside the customer, as the receipt screens store one.
    qint64 header(int tranType, qint64 docNo, QDate date, qint64 party, const QString &partyName, qint64 amount,
                  bool cancelled = false, qint64 balance = 0, qint64 account = 0, const QString &accountName = {})
    {
        return m_conn.insert(QStringLiteral("Transactions"),
                             {"DocNo", "DocNo2", "TranDate", "Nature", "TranType", "EmpID", "Desc", "D1", "PartyCode",
                              "PartyCode2", "Text1", "Text2", "TrAmount", "Received", "Balance", "FYID", "UserAdded",
                              "TimeAdded", "Cancel"},
                             {docNo, docNo, day(date), account != 0 ? QStringLiteral("Customer Receipt") : QString(),
                              tranType, Employee, Narration, Narration.left(60), party,
                              account != 0 ? account : party, partyName,
                              accountName, amount,
                              tranType == TranTypeSaleInvoice ? 0 : amount, balance, Year, 1,
                              day(date) + QStringLiteral(" 10:00:00"), cancelled ? 1 : 0});
    }

    void postings(qint64 tranNo, const std::vector<Line> &lines)
    {
        for (const Line &l : lines)
            m_conn.insert(QStringLiteral("SubTransactions"), {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"},
                          {tranNo, l.account, l.name, l.desc.isEmpty() ? Narration : l.desc, amountOrNull(l.debit),
                           amountOrNull(l.credit)});
    }

    void items(qint64 tranNo, qint64 amount, int count)
    {
        // Lines of equal value but for the last, which takes what is left.
        const qint64 each = amount / count;
        for (int i = 1; i <= count; ++i) {
            const qint64 value = i == count ? amount - each * (count - 1) : each;
            m_conn.insert(QStringLiteral("stockflow"),
                          {"Serial", "TranNo", "ItemName", "StockOut", "Unit", "Rate", "ItemValue", "ProductSerials"},
                          {i, tranNo, QStringLiteral("%1. ").arg(i) + Narration, 1.0, QStringLiteral("Packages"), value,
                           value, QStringLiteral("Lot %1, bales 1 to 250").arg(i)});
        }
    }

    // A sale invoice of one customer: its header, item lines, postings and receivable row.
    qint64 invoice(qint64 docNo, QDate date, int customer, qint64 amount, int lines = 1, bool cancelled = false)
    {
        const qint64 party = customerCode(customer);
        const QString name = customerName(customer);
        const qint64 tranNo = header(TranTypeSaleInvoice, docNo, date, party, name, amount, cancelled, amount);
        items(tranNo, amount, lines);
        postings(tranNo, {{party, name, amount, 0, {}}, {Sales, QStringLiteral("Sales"), 0, amount, {}}});
        m_conn.insert(QStringLiteral("AgingDr"),
                      {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount",
                       "FYID"},
                      {tranNo, docNo, docNo, day(date), day(date), party, TranTypeSaleInvoice, amount, Year});
        return tranNo;
    }

    // A cash receipt from a customer, the part within the invoice allocated to it.
    void receipt(qint64 docNo, QDate date, int customer, qint64 amount, qint64 invoiceNo, QDate invoiceDate,
                 qint64 allocated)
    {
        const qint64 party = customerCode(customer);
        const QString name = customerName(customer);
        const qint64 tranNo = header(TranTypeCashReceipt, docNo, date, party, name, amount, false, 0, Cash,
                                     QStringLiteral("Cash in Hand"));
        postings(tranNo, {{Cash, QStringLiteral("Cash in Hand"), amount, 0, {}}, {party, name, 0, amount, {}}});
        if (allocated > 0)
            m_conn.insert(QStringLiteral("AgingDr"),
                          {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "Payment",
                           "TotPayment", "FYID"},
                          {tranNo, invoiceNo, docNo, day(invoiceDate), day(date), party, TranTypeCashReceipt,
                           allocated, allocated, Year});
    }

    // A bank receipt from a customer by cheque: with-holding tax, advance adjusted and discount of
    // a billion each beside the cheque, settling one invoice of `credited` whole.
    void bankReceipt(qint64 docNo, QDate date, int customer, qint64 invoiceNo, QDate invoiceDate, qint64 credited)
    {
        const qint64 party = customerCode(customer);
        const QString name = customerName(customer);
        const qint64 each = 99999999999;
        const qint64 received = credited - 3 * each;
        const qint64 tranNo = m_conn.insert(
            QStringLiteral("Transactions"),
            {"DocNo", "DocNo2", "TranDate", "Nature", "TranType", "EmpID", "Desc", "D1", "D1Date", "PartyCode",
             "PartyCode2", "Text1", "Text2", "Text4", "Carriage", "AdditionalTax", "Discount", "TrAmount", "Received",
             "FYID", "UserAdded", "TimeAdded"},
            {docNo, docNo, day(date), QStringLiteral("Customer Receipt"), TranTypeBankReceipt, Employee, Narration,
             QStringLiteral("CHQ-0000987654321"), typedDay(date), party, Bank, name, BankName, BankName, each, each,
             each, credited, received, Year, 1, day(date) + QStringLiteral(" 10:00:00")});
        postings(tranNo, {{Bank, BankName, received, 0, {}},
                          {Expense, ExpenseName, 3 * each, 0, {}},
                          {party, name, 0, credited, {}}});
        m_conn.insert(QStringLiteral("AgingDr"),
                      {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "Payment",
                       "WHTax", "AdvAdj", "Discount", "TotPayment", "FYID"},
                      {tranNo, invoiceNo, docNo, day(invoiceDate), day(date), party, TranTypeBankReceipt, received, each,
                       each, each, credited, Year});
    }

    // A bank payment: debit lines to the expense account, the bank credited with their total.
    void bankPayment(qint64 docNo, QDate date, const std::vector<qint64> &amounts)
    {
        qint64 total = 0;
        for (qint64 a : amounts)
            total += a;
        const qint64 tranNo = m_conn.insert(
            QStringLiteral("Transactions"),
            {"DocNo", "DocNo2", "TranDate", "TranType", "EmpID", "Desc", "D1", "D1Date", "PartyCode2", "Text2",
             "TrAmount", "Received", "FYID", "UserAdded", "TimeAdded"},
            {docNo, docNo, day(date), TranTypeBankPayment, Employee, Narration, QStringLiteral("CHQ-0000987654321"),
             typedDay(date), Bank, BankName, total, total, Year, 1, day(date) + QStringLiteral(" 10:00:00")});
        std::vector<Line> lines;
        for (size_t i = 0; i < amounts.size(); ++i)
            lines.push_back({Expense, ExpenseName, amounts[i], 0, QStringLiteral("%1. ").arg(i + 1) + Narration});
        lines.push_back({Bank, BankName, 0, total, {}});
        postings(tranNo, lines);
    }

private:
    db::Connection &m_conn;
};

} // namespace

void fillStressBook(db::Connection &conn)
{
    db::Transaction tx(conn);
    conn.exec(QStringLiteral("UPDATE businessinfo SET name = ?, address = ?"), {CompanyName, Address});
    conn.insert(QStringLiteral("Employees"), {"EmpID", "EmpName", "FatherName", "Address", "Designation"},
                {Employee, EmployeeName, EmployeeName, Address, QStringLiteral("Regional Sales Manager")});
    // The lists a customer picks from, each with a name at its length beside the shipped "General".
    conn.insert(QStringLiteral("Regions1"), {"Region1ID", "Region1Name"}, {Region, RegionName});
    conn.insert(QStringLiteral("Regions2"), {"Region2ID", "Region2Name", "Region1ID"}, {Region, SubRegionName, Region});
    conn.insert(QStringLiteral("bizsectors"), {"SectorID", "SectorName"}, {Sector, SectorName});
    conn.exec(QStringLiteral("UPDATE AccLevel2 SET L2AccName = ? WHERE Level2ID = 12001"), {SubTypeName});
    conn.insert(QStringLiteral("AccLevel2"), {"Level2ID", "L2AccName", "TypeID"}, {11001, BankSubTypeName, 110});
    conn.insert(QStringLiteral("AccLevel3"),
                {"AccCode", "AccName", "Level1ID", "Level2ID", "Contact", "Address", "Branch", "AccountTitle",
                 "AccountNo", "EMail", "CreditTerms", "Remarks"},
                {Bank, BankName, 110, 11001, EmployeeName, Address, BankName, CompanyName,
                 QStringLiteral("0042-0987654321-01"), QStringLiteral("corporate.banking.relationship.desk@northernbank.com.pk"),
                 BankName, Narration});
    conn.insert(QStringLiteral("AccLevel3"), {"AccCode", "AccName", "Level1ID", "Level2ID"},
                {Expense, ExpenseName, 600, 60001});
    for (int i = 0; i < Customers; ++i)
        conn.insert(QStringLiteral("AccLevel3"),
                    {"AccCode", "AccName", "Level1ID", "Level2ID", "Contact", "Address", "EmpID", "Region1ID",
                     "Region2ID", "SectorID", "CreditLimit", "Remarks"},
                    {customerCode(i), customerName(i), 120, 12001, EmployeeName, Address, Employee, Region, Region,
                     Sector, CreditLimit, Narration});

    Writer w(conn);
    // One invoice per customer over 90 days.
    for (int i = 0; i < Customers; ++i)
        w.invoice(i + 1, FirstDay.addDays(i % 90), i, invoiceAmount(i));
    // The first customer's second invoice at the ceiling; a long and a cancelled one.
    w.invoice(Customers + 1, FirstDay.addDays(5), 0, Ceiling);
    w.invoice(LongInvoiceNo, FirstDay.addDays(6), 3, Ceiling, LongDocumentLines);
    w.invoice(CancelledInvoiceNo, FirstDay.addDays(7), 4, Ceiling, 3, true);

    // Receipts: every fifth customer pays part of the invoice; the third pays an advance at the
    // ceiling beyond its small invoice.
    qint64 receiptNo = 0;
    for (int i = 5; i < Customers; i += 5)
        w.receipt(++receiptNo, FirstDay.addDays(i % 90 + 10), i, 123456789012, i + 1, FirstDay.addDays(i % 90),
                  123456789012);
    w.receipt(++receiptNo, FirstDay.addDays(20), 2, Ceiling, 3, FirstDay.addDays(2), 100000);
    // A customer pays its invoice by cheque into the bank, less every deduction.
    w.bankReceipt(BankReceiptNo, FirstDay.addDays(60), 51, 52, FirstDay.addDays(51), invoiceAmount(51));

    // The bank pays 45 lines in one voucher, and the ceiling twice more.
    std::vector<qint64> lines;
    for (int i = 0; i < LongDocumentLines; ++i)
        lines.push_back(Ceiling / LongDocumentLines);
    w.bankPayment(LongBankPaymentNo, FirstDay.addDays(3), lines);
    w.bankPayment(LongBankPaymentNo + 1, FirstDay.addDays(4), {Ceiling});
    w.bankPayment(LongBankPaymentNo + 2, FirstDay.addDays(8), {Ceiling});

    // A sale order of 45 lines with a long reference.
    const qint64 order = w.header(TranTypeSaleOrder, LongSaleOrderNo, FirstDay.addDays(9), customerCode(0), Customer40,
                                  Ceiling);
    w.items(order, Ceiling, LongDocumentLines);

    // A job of the first customer with every text long.
    conn.insert(QStringLiteral("Jobs"),
                {"JobNo", "JobDate", "JobDesc", "OrderRefDate", "ExpDeliveryDate", "CustomerCode", "CustomerName",
                 "Address", "Telephone", "Contact", "EstimatedCost", "ValueofWork", "InchargeID", "CompletionDate",
                 "Status", "DeliveryRefDate", "Remarks"},
                {1, day(FirstDay), JobDescription, Narration.left(40), day(FirstDay.addDays(60)), customerCode(0),
                 Customer40, Address, QStringLiteral("+92-300-0000000-1234"), EmployeeName,
                 QStringLiteral("999,999,999,999.99"), QStringLiteral("999,999,999,999.99"), Employee,
                 day(FirstDay.addDays(90)), 0, Narration.left(40), Narration});
    tx.commit();
}

} // namespace kevra::test::stress
