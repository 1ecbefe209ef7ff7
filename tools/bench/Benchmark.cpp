#include "tools/bench/Benchmark.h"

#include "common/db/Connection.h"
#include "common/db/InstallSettings.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"
#include "ledgers/AccBalQuery.h"
#include "ledgers/BalanceSheetFigures.h"
#include "ledgers/DailyJournal.h"
#include "ledgers/LedgerQuery.h"
#include "payments/VoucherKind.h"
#include "payments/VoucherRules.h"
#include "payments/VoucherStore.h"
#include "salesreports/Receivables.h"
#include "shell/DailySummary.h"
#include "shell/LoginForm.h"
#include "shell/Parent.h"
#include "tools/bench/StatementLog.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>

namespace kevra::bench {

namespace {

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename F> double timed(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

qint64 residentKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void printLine(QTextStream &out, const BenchLine &l)
{
    const auto stat = [&](double v) { return QStringLiteral("%1").arg(v, 9, 'f', 2); };
    const auto [lo, hi] = std::minmax_element(l.ms.begin(), l.ms.end());
    out << QStringLiteral("%1").arg(l.name, -34) << " min" << stat(*lo) << "  median" << stat(l.median()) << "  max"
        << stat(*hi) << " ms   bare median" << stat(l.bareMedian()) << " ms   ratio "
        << QStringLiteral("%1").arg(l.ratio(), 0, 'f', 2) << (l.report ? "" : "  (not a report)") << Qt::endl;
}

struct Operation {
    QString name;
    bool report;
    std::function<void()> run;
};

class Bench {
public:
    Bench(const QString &folder, const BenchOptions &options, QTextStream &out)
        : m_settings(folder), m_options(options), m_out(out)
    {
        m_session.Kevraconn.open(m_settings.databasePath(), m_settings.databasePassword());
        const int fyid = m_session.Kevraconn.scalar(QStringLiteral("SELECT FYID FROM businessinfo")).toInt();
        m_session.fillLoginRecord(1, fyid);
    }

    BenchResult run();

private:
    bool wanted(const QString &name) const { return m_options.only.isEmpty() || name.contains(m_options.only); }
    // Runs the operation once to warm the cache and record its SQL, then its runs and its bare
    // runs in turn.
    void measure(const Operation &op);
    void measureLogin();
    void measureVoucherSaves();
    std::vector<Operation> reports();
    void add(BenchLine line)
    {
        printLine(m_out, line);
        m_result.lines.push_back(std::move(line));
    }

    InstallSettings m_settings;
    BenchOptions m_options;
    QTextStream &m_out;
    Session m_session;
    BenchResult m_result;
    std::unique_ptr<ledgers::DailyJournal> m_dayBook;
};

void Bench::measure(const Operation &op)
{
    if (!wanted(op.name))
        return;
    db::Connection &conn = m_session.Kevraconn;
    std::vector<QByteArray> sql;
    {
        StatementLog log(conn);
        op.run();
        sql = log.take();
    }
    runBare(conn.handle(), sql);
    BenchLine line{op.name, op.report, {}, {}};
    for (int r = 0; r < m_options.runs; ++r) {
        line.ms.push_back(timed(op.run));
        line.bareMs.push_back(timed([&] { runBare(conn.handle(), sql); }));
    }
    add(std::move(line));
}

std::vector<Operation> Bench::reports()
{
    Session &s = m_session;
    db::Connection &conn = s.Kevraconn;
    const ledgers::AccBalPeriod year{s.FYID, s.FYStart, s.FYEnd};
    // The account with the most postings in the year: the longest ledger.
    const qint64 busiest = conn.scalar(QStringLiteral(
        "SELECT s.AccCode FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo WHERE t.FYID = ?"
        " GROUP BY s.AccCode ORDER BY COUNT(*) DESC LIMIT 1"), {s.FYID}).toLongLong();
    const QDate midYear = s.FYStart.addDays(180);
    auto *dayBook = new ledgers::DailyJournal(s);
    m_dayBook.reset(dayBook);
    dayBook->resize(1000, 700);
    dayBook->show();
    dayBook->LedgerDt[0]->setDate(s.FYStart);
    dayBook->LedgerDt[1]->setDate(s.FYEnd);
    return {
        {QStringLiteral("trial balance, two columns"), true,
         [&conn, year] { ledgers::sumTwoColumns(ledgers::twoColumnBalances(conn, year, ledgers::AccBalSelection::all())); }},
        {QStringLiteral("trial balance, six columns"), true,
         [&conn, year] { ledgers::sumSixColumns(ledgers::sixColumnBalances(conn, year, ledgers::AccBalSelection::all())); }},
        {QStringLiteral("account ledger, busiest account"), true,
         [&conn, busiest, &s] { ledgers::LoadAccountLedger(conn, {busiest, s.FYID, false, {}, {}}); }},
        {QStringLiteral("day book, whole year"), true,
         [dayBook] {
             dayBook->ViewBttn_Click();
             QCoreApplication::processEvents(); // the first screenful painted
         }},
        {QStringLiteral("balance sheet"), true, [&conn, &s] { ledgers::fillTempBS(conn, s.FYID, std::nullopt); }},
        {QStringLiteral("customer balances"), true,
         [&conn, year] { ledgers::sumSixColumns(ledgers::sixColumnBalances(conn, year, ledgers::AccBalSelection::customers())); }},
        {QStringLiteral("receivables aging"), true,
         [&conn, &s] { salesreports::SumAging(salesreports::AgingRows(conn, s.FYID, {}, s.FYEnd)); }},
        {QStringLiteral("daily summary"), true, [&s, midYear] { computeDailySummary(s, midYear); }},
    };
}

void Bench::measureLogin()
{
    const QString name = QStringLiteral("login to the main window");
    if (!wanted(name))
        return;
    const QString path = m_settings.databasePath(), key = m_settings.databasePassword();
    const auto login = [&] {
        db::Connection conn;
        int userId = 0, fyid = 0;
        {
            LoginForm form({path, key, m_settings.makerDetails(), m_settings.makerWebAddress()});
            if (!form.Form_Load())
                throw db::DbError(0, QStringLiteral("The login dialog could not open the book."));
            form.PWD->clear();
            form.OkBttn_Click();
            if (form.result() != QDialog::Accepted)
                throw db::DbError(0, QStringLiteral("The login was refused."));
            userId = form.chosenUserId();
            fyid = form.chosenFYID();
            conn = form.takeConnection();
        }
        Parent parent;
        parent.screenWidthPixels = [] { return 1280; };
        parent.setInstallation(m_settings);
        if (!parent.logIn(std::move(conn), userId, fyid))
            throw db::DbError(0, QStringLiteral("The main window could not open the book."));
        parent.show();
        QCoreApplication::processEvents();
    };
    // The bare figure: keying the book once, which a login cannot do without.
    const auto open = [&] {
        db::Connection c;
        c.open(path, key);
    };
    login();
    BenchLine line{name, false, {}, {}};
    for (int r = 0; r < m_options.runs; ++r) {
        line.ms.push_back(timed(login));
        line.bareMs.push_back(timed(open));
    }
    add(std::move(line));
}

void Bench::measureVoucherSaves()
{
    const QString name = QStringLiteral("voucher save (bank payment)");
    if (!wanted(name) || m_options.voucherSaves <= 0)
        return;
    Session &s = m_session;
    db::Connection &conn = s.Kevraconn;
    const qint64 lastKey = conn.scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions")).toLongLong();
    const db::Recordset bank = conn.query(QStringLiteral("SELECT AccCode, AccName FROM AccLevel3 WHERE Level1ID = 110 LIMIT 1"));
    const db::Recordset expenses =
        conn.query(QStringLiteral("SELECT AccCode, AccName FROM AccLevel3 WHERE Level1ID = 600 ORDER BY AccCode LIMIT 3"));
    const payments::VoucherStore store(s.posting(), payments::BankPaymentKind());
    qint64 serial = store.proposeSerial();

    BenchLine line{name, false, {}, {}};
    std::vector<std::vector<QByteArray>> saves;
    {
        StatementLog log(conn);
        for (int i = 0; i < m_options.voucherSaves; ++i) {
            payments::VoucherInput in;
            in.docNo = QString::number(serial++);
            in.date = s.FYEnd;
            in.accountCode = bank.valueAt(0, 0).toLongLong();
            in.accountName = bank.valueAt(0, 1).toString();
            in.chequeNo = QStringLiteral("CH-%1").arg(i);
            in.desc = QStringLiteral("Benchmark payment %1").arg(i);
            for (int l = 0; l < expenses.recordCount(); ++l) {
                payments::PostingLine p;
                p.accCode = expenses.valueAt(l, 0).toLongLong();
                p.accName = expenses.valueAt(l, 1).toString();
                p.desc = in.desc;
                p.debit = Money::fromCents(1000 + 17 * i + l);
                in.lines.push_back(p);
            }
            line.ms.push_back(timed([&] {
                if (payments::validateVoucher(s.posting(), store.kind(), in))
                    throw db::DbError(0, QStringLiteral("A benchmark voucher was refused."));
                store.post(in);
            }));
            saves.push_back(log.take());
        }
    }
    // The replays insert the same serials again: move the saved vouchers' serials aside so the
    // unique serial index lets the replays in.
    conn.exec(QStringLiteral("UPDATE Transactions SET DocNo = -DocNo WHERE TranNo > ?"), {lastKey});
    for (const auto &sql : saves)
        line.bareMs.push_back(timed([&] { runBare(conn.handle(), sql); }));
    // The saved vouchers and their replays go again; their postings go with them.
    conn.exec(QStringLiteral("DELETE FROM Transactions WHERE TranNo > ?"), {lastKey});
    add(std::move(line));
}

BenchResult Bench::run()
{
    ui::setMsgBoxHandler([this](const ui::MsgRequest &r) {
        m_out << "message box: " << r.title << ": " << r.text << Qt::endl;
        return r.buttons == ui::MsgButtons::YesNo || r.buttons == ui::MsgButtons::YesNoCancel ? ui::MsgResult::No
                                                                                               : ui::MsgResult::Ok;
    });
    m_out << "book: " << m_settings.databasePath() << ", year " << m_session.FYStart.toString(Qt::ISODate) << " to "
          << m_session.FYEnd.toString(Qt::ISODate) << ", "
          << m_session.Kevraconn.scalar(QStringLiteral("SELECT COUNT(*) FROM SubTransactions")).toLongLong()
          << " postings in "
          << m_session.Kevraconn.scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")).toLongLong()
          << " documents" << Qt::endl;
    for (const Operation &op : reports()) {
        measure(op);
        if (op.name.startsWith(QLatin1String("day book")) && wanted(op.name))
            m_result.dayBookResidentKb = residentKb("VmRSS:");
    }
    m_dayBook.reset();
    measureLogin();
    measureVoucherSaves();
    ui::setMsgBoxHandler({});

    for (const BenchLine &l : m_result.lines)
        if (l.report)
            m_result.worstRatio = std::max(m_result.worstRatio, l.ratio());
    m_result.peakResidentKb = residentKb("VmHWM:");
    if (m_result.dayBookResidentKb)
        m_out << "resident with the day book open: " << m_result.dayBookResidentKb / 1024 << " MB" << Qt::endl;
    m_out << "peak resident: " << m_result.peakResidentKb / 1024 << " MB" << Qt::endl;
    m_out << "worst ratio " << QStringLiteral("%1").arg(m_result.worstRatio, 0, 'f', 2) << Qt::endl;
    return m_result;
}

} // namespace

double BenchLine::median() const { return medianOf(ms); }
double BenchLine::bareMedian() const { return medianOf(bareMs); }
double BenchLine::ratio() const
{
    // Run by run against the bare run beside it: on a machine whose speed drifts, a pair
    // shares the moment and the median of the pairs keeps one slow moment from moving it.
    std::vector<double> pairs;
    for (size_t i = 0; i < ms.size() && i < bareMs.size(); ++i)
        if (bareMs[i] > 0)
            pairs.push_back(ms[i] / bareMs[i]);
    return medianOf(pairs);
}

BenchResult runBenchmark(const QString &programFolder, const BenchOptions &options, QTextStream &out)
{
    return Bench(programFolder, options, out).run();
}

} // namespace kevra::bench
