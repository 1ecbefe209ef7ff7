#include "tools/bench/Benchmark.h"

#include "common/db/Connection.h"
#include "common/db/InstallSettings.h"
#include "common/session/Clock.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"
#include "ledgers/AccBalParts.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/BalanceSheetFigures.h"
#include "ledgers/CustomerBalances.h"
#include "ledgers/DailyJournal.h"
#include "ledgers/DailyJournalQuery.h"
#include "ledgers/DrillDownGrid.h"
#include "payments/VoucherKind.h"
#include "payments/VoucherRules.h"
#include "payments/VoucherStore.h"
#include "salesreports/AgingDebtors.h"
#include "salesreports/Receivables.h"
#include "shell/DailySummary.h"
#include "shell/LoginForm.h"
#include "shell/Parent.h"
#include "tools/bench/StatementLog.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>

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

// Pair by pair against the yardstick timed beside it: on a machine whose speed drifts, a pair
// shares the moment and the median of the pairs keeps one slow moment from moving it.
std::vector<double> pairRatios(const std::vector<double> &ms, const std::vector<double> &yardstick)
{
    std::vector<double> pairs;
    for (size_t i = 0; i < ms.size() && i < yardstick.size(); ++i)
        if (yardstick[i] > 0)
            pairs.push_back(ms[i] / yardstick[i]);
    return pairs;
}

double pairedRatio(const std::vector<double> &ms, const std::vector<double> &yardstick)
{
    return medianOf(pairRatios(ms, yardstick));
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

// Sets the resident peak back to the resident size, so the next reading of VmHWM is the peak
// of what follows.
void resetResidentPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

qint64 minorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

QString ms(double v)
{
    return QStringLiteral("%1").arg(v, 8, 'f', 2);
}

QString ratio(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'f', 2);
}

// A pairs' ratio with its spread: "1.12 (1.08-1.17)".
QString ratioWithSpread(const std::vector<double> &ms, const std::vector<double> &yardstick)
{
    const std::vector<double> pairs = pairRatios(ms, yardstick);
    if (pairs.empty())
        return QStringLiteral("-");
    const auto [lo, hi] = std::minmax_element(pairs.begin(), pairs.end());
    return QStringLiteral("%1 (%2-%3)").arg(ratio(medianOf(pairs)), ratio(*lo), ratio(*hi));
}

void printLine(QTextStream &out, const BenchLine &l)
{
    out << QStringLiteral("%1").arg(l.name, -32);
    if (!l.report) {
        const auto [lo, hi] = std::minmax_element(l.ms.begin(), l.ms.end());
        out << " median" << ms(l.median()) << "  min" << ms(*lo) << "  max" << ms(*hi) << "  bare"
            << ms(l.bareMedian()) << "  ratio " << ratio(l.bareRatio()) << "  (not a report)" << Qt::endl;
        return;
    }
    std::vector<double> faults(l.faults.begin(), l.faults.end());
    out << " View" << ms(l.median()) << " floor" << ms(medianOf(l.floorMs)) << "  ratio "
        << ratioWithSpread(l.ms, l.floorMs) << "  new window" << ms(medianOf(l.newWindowMs)) << " floor"
        << ms(medianOf(l.newWindowFloorMs)) << "  ratio " << ratioWithSpread(l.newWindowMs, l.newWindowFloorMs)
        << "  limit " << ratio(l.limit) << (l.worstRatio() > l.limit ? " ABOVE" : "") << "  cold" << ms(l.coldMs)
        << " floor" << ms(l.floorColdMs) << "  own SQL ratio " << ratio(l.bareRatio()) << "  faults "
        << l.firstFaults << " first, " << qint64(medianOf(faults)) << " again  peak +"
        << QStringLiteral("%1").arg(double(l.peakRiseKb) / 1024, 0, 'f', 1) << " MB" << Qt::endl;
}

void openSession(Session &s, const InstallSettings &settings)
{
    s.Kevraconn.open(settings.databasePath(), settings.databasePassword());
    const int fyid = s.Kevraconn.scalar(QStringLiteral("SELECT FYID FROM businessinfo")).toInt();
    s.fillLoginRecord(1, fyid);
    s.AccListRst.load(s.Kevraconn); // as after the login: the code boxes name their accounts
}

// A report's screen, made for one session.
class ReportScreen {
public:
    virtual ~ReportScreen() = default;
    // Untimed, before each click.
    virtual void prepare() {}
    // The timed part: from the click to the rows in the grid, painted.
    virtual void click() = 0;
    // The rows the screen holds, for the floor to match.
    virtual Fingerprint rows() = 0;
    // Rows in the grid; -1 for a report without one.
    virtual int gridRows() const { return -1; }
};

void paint()
{
    QCoreApplication::processEvents();
}

int modelRows(const QTableView *grid)
{
    return grid->model() ? grid->model()->rowCount() : 0;
}

// A text the screen shows, as a value of a fingerprint's row.
qint64 shownText(const db::Recordset &r, const char *column)
{
    return Fingerprint::text(r.text(QLatin1String(column)));
}

// The six-column rows a balances grid shows, with the groups (and for customers the manager,
// sector and regions) a print-out of them reads.
void addSixColumnRows(Fingerprint &f, const QTableView *grid, bool customers)
{
    const auto *model = qobject_cast<const ledgers::RecordsetTableModel *>(grid->model());
    if (!model)
        return;
    db::Recordset r = model->rows().clone();
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        const auto n = [&r](const char *column) { return r.integer(QLatin1String(column)); };
        if (customers)
            f.add({6, n("AccCode"), shownText(r, "AccName"), n("OBalance"), shownText(r, "OStatus"), n("Debits"),
                   n("Credits"), n("CBalance"), shownText(r, "CStatus"), n("Level1ID"), n("Level2ID"), n("EmpID"),
                   shownText(r, "Department"), n("SectorID"), n("Region1ID"), n("Region2ID")});
        else
            f.add({6, n("AccCode"), shownText(r, "AccName"), n("OBalance"), shownText(r, "OStatus"), n("Debits"),
                   n("Credits"), n("CBalance"), shownText(r, "CStatus"), n("Level1ID"), n("Level2ID")});
    }
}

// The trial balance as it opens: the window computes both forms.
class TrialBalanceScreen : public ReportScreen {
public:
    explicit TrialBalanceScreen(Session &s) : m_s(s) {}
    void prepare() override { m_window.reset(); }
    void click() override
    {
        m_window = std::make_unique<ledgers::AccBalances>(m_s);
        m_window->show();
        paint();
    }
    Fingerprint rows() override
    {
        // The grid of a form takes its rows when the form is shown: both are shown, untimed.
        m_window->TrialOpt[0]->click();
        m_window->TrialOpt[1]->click();
        Fingerprint f;
        addSixColumnRows(f, m_window->DetailGrid, false);
        db::Recordset two = m_window->DetailGrid2->gridModel()->rows().clone();
        for (two.moveFirst(); !two.eof(); two.moveNext())
            f.add({2, two.integer(QStringLiteral("AccCode")), shownText(two, "AccName"),
                   two.integer(QStringLiteral("Debits")), two.integer(QStringLiteral("Credits")),
                   two.integer(QStringLiteral("Level1ID")), two.integer(QStringLiteral("Level2ID"))});
        return f;
    }
    int gridRows() const override { return modelRows(m_window->DetailGrid) + modelRows(m_window->DetailGrid2); }

private:
    Session &m_s;
    std::unique_ptr<ledgers::AccBalances> m_window;
};

class LedgerScreen : public ReportScreen {
public:
    LedgerScreen(Session &s, qint64 account) : m_window(s)
    {
        m_window.show();
        m_window.DateOpt->setChecked(false);
        m_window.DateOpt_Click();
        m_window.ACodeTxt->setText(QString::number(account));
    }
    void click() override
    {
        m_window.ViewBttn_Click();
        paint();
    }
    Fingerprint rows() override
    {
        Fingerprint f;
        const ledgers::GridRowSource *rows = m_window.LedgerGrid->gridModel()->source();
        if (!rows)
            return f;
        const auto field = [rows](const char *name) { return rows->fieldIndex(QLatin1String(name)); };
        const int tranNo = field("TranNo"), type = field("TranType"), date = field("TranDate"),
                  ref = field("TranRefShort"), d1 = field("D1"), desc = field("Desc"), debit = field("Debit"),
                  credit = field("Credit"), balance = field("Balance"), status = field("Status");
        for (int i = 0; i < rows->rowCount(); ++i) {
            const auto n = [&](int f) { return rows->value(i, f).toLongLong(); };
            const auto t = [&](int f) {
                const QVariant v = rows->value(i, f);
                return Fingerprint::text(v.isNull() ? QString() : v.toString());
            };
            f.add({n(tranNo), n(type), t(date), t(ref), t(d1), t(desc), n(debit), n(credit), n(balance), t(status)});
        }
        return f;
    }
    int gridRows() const override { return modelRows(m_window.LedgerGrid); }

private:
    ledgers::AccLedgers m_window;
};

class DayBookScreen : public ReportScreen {
public:
    DayBookScreen(Session &s, QDate from, QDate to) : m_window(s)
    {
        m_window.resize(1000, 700);
        m_window.show();
        m_window.LedgerDt[0]->setDate(from);
        m_window.LedgerDt[1]->setDate(to);
    }
    void click() override
    {
        m_window.ViewBttn_Click();
        paint();
    }
    // The lines the grid shows, read where it reads them.
    Fingerprint rows() override
    {
        Fingerprint f;
        const ledgers::GridRowSource *rows = m_window.GJGrid->gridModel()->source();
        if (!rows)
            return f;
        const auto field = [rows](const char *name) { return rows->fieldIndex(QLatin1String(name)); };
        const int tranNo = field("TranNo"), date = field("TranDate"), ref = field("TranRefShort"),
                  code = field("AccCode"), name = field("AccName"), desc = field("Desc"), debit = field("Debit"),
                  credit = field("Credit"), mark = field("CancelMark");
        for (int i = 0; i < rows->rowCount(); ++i) {
            const auto n = [&](int f) { return rows->value(i, f).toLongLong(); };
            const auto t = [&](int f) { return Fingerprint::text(rows->value(i, f).toString()); };
            f.add({n(tranNo), t(date), t(ref), n(code), t(name), t(desc), n(debit), n(credit), t(mark)});
        }
        return f;
    }
    int gridRows() const override { return modelRows(m_window.GJGrid); }

private:
    ledgers::DailyJournal m_window;
};

// The balance sheet shows its figures in a preview, not a grid: timed to its figures.
class BalanceSheetFigures : public ReportScreen {
public:
    explicit BalanceSheetFigures(Session &s) : m_s(s) {}
    void click() override { ledgers::fillTempBS(m_s.Kevraconn, m_s.FYID, std::nullopt); }
    Fingerprint rows() override
    {
        Fingerprint f;
        const db::Recordset r = m_s.Kevraconn.query(QStringLiteral("SELECT TypeID, Balance FROM TempBS"));
        for (int i = 0; i < r.recordCount(); ++i)
            f.add({r.valueAt(i, 0).toLongLong(), r.valueAt(i, 1).toLongLong()});
        return f;
    }

private:
    Session &m_s;
};

// Opens with its rows: the window fills its grid up to today as it opens.
class CustomerBalancesScreen : public ReportScreen {
public:
    CustomerBalancesScreen(Session &s, QDate from, QDate to) : m_window(s)
    {
        m_window.show();
        m_window.BalDt[0]->setDate(from);
        m_window.BalDt[1]->setDate(to);
    }
    void click() override
    {
        m_window.ViewBttn_Click();
        paint();
    }
    Fingerprint rows() override
    {
        Fingerprint f;
        addSixColumnRows(f, m_window.DetailGrid, true);
        return f;
    }
    int gridRows() const override { return modelRows(m_window.DetailGrid); }

private:
    ledgers::CustomerBalances m_window;
};

// Opens with its rows: the window fills its grid as it opens.
class AgingScreen : public ReportScreen {
public:
    explicit AgingScreen(Session &s) : m_window(s) { m_window.show(); }
    void click() override
    {
        m_window.ViewBttn_Click();
        paint();
    }
    Fingerprint rows() override
    {
        Fingerprint f;
        // The rows the grid's model holds, in the fields the screen names them by.
        if (!m_window.Model->source())
            return f;
        db::Recordset r = ledgers::ToRecordset(*m_window.Model->source(), salesreports::AgingList::fields());
        for (r.moveFirst(); !r.eof(); r.moveNext()) {
            const auto n = [&r](const char *column) { return r.integer(QLatin1String(column)); };
            const auto &b = salesreports::AgingBucketColumns;
            f.add({n("TranNo"), n("DocNo"), shownText(r, "TranDate"), n("PartyCode"), shownText(r, "AccName"),
                   n("TrAmounts"), n("Payments"), n("BalAmt"), n("DaysPast"), n(b[0]), n(b[1]), n(b[2]), n(b[3]),
                   n(b[4]), n(b[5]), n(b[6]), n(b[7])});
        }
        return f;
    }
    int gridRows() const override { return modelRows(m_window.Grid); }

private:
    salesreports::AgingDebtors m_window;
};

// The start screen's figures of a day, as the texts it shows.
class DailySummaryFigures : public ReportScreen {
public:
    DailySummaryFigures(Session &s, QDate day) : m_s(s), m_day(day) {}
    void click() override { m_shown = computeDailySummary(m_s, m_day); }
    Fingerprint rows() override
    {
        const auto t = [](const QString &s) { return Fingerprint::text(s); };
        const DailySummaryTexts &s = m_shown;
        Fingerprint f;
        f.add({t(s.sales), t(s.cash[0]), t(s.cash[1]), t(s.cash[2]), t(s.cash[3]), t(s.receivables[0]),
               t(s.receivables[1]), t(s.receivables[2]), t(s.receivables[3])});
        return f;
    }

private:
    Session &m_s;
    QDate m_day;
    DailySummaryTexts m_shown;
};

struct Report {
    QString name;
    std::function<std::unique_ptr<ReportScreen>(Session &)> open;
    std::function<Fingerprint(sqlite3 *)> floor;
    // The window fills its grid as it opens: the user's first wait is its opening.
    bool opensWithRows = false;
    double limit = 1.3; // the most its ratios to the floor may be
};

class Bench {
public:
    Bench(const QString &folder, const BenchOptions &options, QTextStream &out)
        : m_settings(folder), m_options(options), m_out(out)
    {
        openSession(m_session, m_settings);
    }

    BenchResult run();

private:
    bool wanted(const QString &name) const { return m_options.only.isEmpty() || name.contains(m_options.only); }
    void measure(const Report &report);
    void measureLogin();
    void logInToTheMainWindow();
    void measureVoucherSaves();
    std::vector<Report> reports();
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
    qint64 m_peakKb = 0; // the resident peak before each time it was set back
};

// A new window as the user finds it before the click: built and drawn. A window that fills its
// grid as it opens is built by the click itself: none yet.
std::unique_ptr<ReportScreen> newWindow(const Report &report, Session &session)
{
    if (report.opensWithRows)
        return nullptr;
    std::unique_ptr<ReportScreen> screen = report.open(session);
    paint(); // the window stands drawn before the user can click in it
    screen->prepare();
    return screen;
}

// The user's first wait in a window from newWindow, from the click to the rows drawn in its
// grid; for a window that fills its grid as it opens, from the menu click: the window is built,
// fills its grid and is drawn.
double firstView(const Report &report, Session &session, std::unique_ptr<ReportScreen> &screen)
{
    if (report.opensWithRows)
        return timed([&] {
            screen = report.open(session);
            paint();
        });
    return timed([&] { screen->click(); });
}

void Bench::measure(const Report &report)
{
    if (!wanted(report.name))
        return;
    BenchLine line;
    line.name = report.name;
    line.limit = report.limit;
    {
        // The first time after login: a freshly keyed connection and a new screen. Like the
        // floor's first read below, it starts with the memory freed before given back, as a
        // freshly started program has none to reuse.
        Session fresh;
        openSession(fresh, m_settings);
        std::unique_ptr<ReportScreen> screen = newWindow(report, fresh);
        malloc_trim(0);
        line.coldMs = firstView(report, fresh, screen);
    }
    {
        // A first read decrypts every page it touches: the floor shows what that costs at least.
        db::Connection fresh;
        fresh.open(m_settings.databasePath(), m_settings.databasePassword());
        malloc_trim(0);
        const FloorTiming reading;
        line.floorColdMs = timed([&] { report.floor(fresh.handle()); });
    }
    db::Connection &conn = m_session.Kevraconn;
    sqlite3 *db = conn.handle();
    const bool dayBook = report.name.startsWith(QLatin1String("day book"));
    if (dayBook)
        m_result.beforeDayBookKb = residentKb("VmRSS:");
    std::unique_ptr<ReportScreen> screen = report.open(m_session);
    std::vector<QByteArray> sql;
    screen->prepare();
    {
        StatementLog log(conn);
        const qint64 faults = minorFaults();
        screen->click();
        line.firstFaults = minorFaults() - faults;
        sql = log.take();
    }
    line.program = screen->rows();
    line.floor = report.floor(db);
    line.gridRows = screen->gridRows();
    if (line.program != line.floor)
        throw db::DbError(0, QStringLiteral("%1: the program's rows (%2) differ from the floor's (%3).")
                                 .arg(report.name, line.program.toString(), line.floor.toString()));
    if (line.gridRows >= 0 && line.gridRows != line.program.rows)
        throw db::DbError(0, QStringLiteral("%1: the grid shows %2 of %3 rows.")
                                 .arg(report.name).arg(line.gridRows).arg(line.program.rows));
    runBare(db, sql);
    const auto floor = [&](std::vector<double> &into) {
        const FloorTiming reading;
        into.push_back(timed([&] { report.floor(db); }));
    };
    const auto view = [&] {
        const qint64 resident = residentKb("VmRSS:");
        m_peakKb = std::max(m_peakKb, residentKb("VmHWM:"));
        resetResidentPeak();
        const qint64 faults = minorFaults();
        line.ms.push_back(timed([&] { screen->click(); }));
        line.faults.push_back(minorFaults() - faults);
        line.peakRiseKb = std::max(line.peakRiseKb, residentKb("VmHWM:") - resident);
    };
    const auto bare = [&] { line.bareMs.push_back(timed([&] { runBare(db, sql); })); };
    for (int r = 0; r < m_options.runs; ++r) {
        screen->prepare();
        // The replay takes turns with the View too: first after it, then first before it.
        if (r % 2 == 0) {
            view();
            floor(line.floorMs);
            bare();
        } else {
            bare();
            floor(line.floorMs);
            view();
        }
    }
    if (dayBook)
        m_result.dayBookResidentKb = residentKb("VmRSS:");
    // The window closed and opened again on the same connection, as the main window closes a
    // report's window and opens a new one: each first View finds the pages decrypted, and only
    // what the closed window gave back.
    screen.reset();
    for (int r = 0; r < m_options.runs; ++r) {
        std::unique_ptr<ReportScreen> window = newWindow(report, m_session);
        // Which of the pair goes first takes turns.
        if (r % 2 == 0) {
            line.newWindowMs.push_back(firstView(report, m_session, window));
            floor(line.newWindowFloorMs);
        } else {
            floor(line.newWindowFloorMs);
            line.newWindowMs.push_back(firstView(report, m_session, window));
        }
    }
    if (dayBook)
        m_result.dayBookClosedKb = residentKb("VmRSS:");
    add(std::move(line));
}

std::vector<Report> Bench::reports()
{
    Session &s = m_session;
    const int fyid = s.FYID;
    const QDate start = s.FYStart, end = s.FYEnd, today = ledgers::DefaultToDate(s);
    // The account with the most postings in the year: the longest ledger.
    const qint64 busiest = s.Kevraconn.scalar(QStringLiteral(
        "SELECT s.AccCode FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo WHERE t.FYID = ?"
        " GROUP BY s.AccCode ORDER BY COUNT(*) DESC LIMIT 1"), {fyid}).toLongLong();
    const QDate midYear = start.addDays(180);
    const QDate agingDay = Today(); // the aging counts ages to the program's today
    const QString symbol = s.CurrencySymbol;
    return {
        {QStringLiteral("trial balance, as it opens"),
         [](Session &x) { return std::make_unique<TrialBalanceScreen>(x); },
         [=](sqlite3 *db) { return trialBalanceFloor(db, fyid, start, today); }},
        {QStringLiteral("account ledger, busiest account"),
         [=](Session &x) { return std::make_unique<LedgerScreen>(x, busiest); },
         // Its floor reads no more than the rows; the screen draws a window around a short list.
         [=](sqlite3 *db) { return ledgerFloor(db, fyid, busiest); }, false, 1.5},
        {QStringLiteral("day book, whole year"),
         [=](Session &x) { return std::make_unique<DayBookScreen>(x, start, end); },
         [=](sqlite3 *db) { return dayBookFloor(db, fyid, start, end); }},
        {QStringLiteral("balance sheet (figures)"),
         [](Session &x) { return std::make_unique<BalanceSheetFigures>(x); },
         [=](sqlite3 *db) { return balanceSheetFloor(db, fyid); }},
        {QStringLiteral("customer balances, whole year"),
         [=](Session &x) { return std::make_unique<CustomerBalancesScreen>(x, start, end); },
         [=](sqlite3 *db) { return customerBalancesFloor(db, fyid, start, end); }, true},
        {QStringLiteral("receivables aging"),
         [](Session &x) { return std::make_unique<AgingScreen>(x); },
         [=](sqlite3 *db) { return agingFloor(db, fyid, agingDay); }, true},
        {QStringLiteral("daily summary (figures)"),
         [=](Session &x) { return std::make_unique<DailySummaryFigures>(x, midYear); },
         [=](sqlite3 *db) { return dailySummaryFloor(db, fyid, midYear, symbol); }},
    };
}

void Bench::measureLogin()
{
    const QString name = QStringLiteral("login to the main window");
    if (!wanted(name))
        return;
    const QString path = m_settings.databasePath(), key = m_settings.databasePassword();
    const auto login = [this] { logInToTheMainWindow(); };
    // The bare figure: keying the book once, which a login cannot do without.
    const auto open = [&] {
        db::Connection c;
        c.open(path, key);
    };
    login();
    BenchLine line;
    line.name = name;
    line.report = false;
    for (int r = 0; r < m_options.runs; ++r) {
        line.ms.push_back(timed(login));
        line.bareMs.push_back(timed(open));
    }
    add(std::move(line));
}

void Bench::logInToTheMainWindow()
{
    const QString path = m_settings.databasePath(), key = m_settings.databasePassword();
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

    BenchLine line;
    line.name = name;
    line.report = false;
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
          << " documents; times in ms" << Qt::endl;
    // A user opens a report from the main window: the program's first window (its style, the
    // font database, the login's check of the password) is behind them, and is no part of the
    // first report's first wait.
    logInToTheMainWindow();
    for (const Report &r : reports())
        measure(r);
    measureLogin();
    measureVoucherSaves();
    ui::setMsgBoxHandler({});

    for (const BenchLine &l : m_result.lines) {
        if (!l.report)
            continue;
        m_result.worstRatio = std::max(m_result.worstRatio, l.worstRatio());
        if (l.worstRatio() > l.limit)
            m_result.overLimit << l.name;
    }
    m_result.peakResidentKb = std::max(m_peakKb, residentKb("VmHWM:"));
    if (m_result.dayBookResidentKb)
        m_out << "resident: " << m_result.beforeDayBookKb / 1024 << " MB before the day book, "
              << m_result.dayBookResidentKb / 1024 << " MB with it open, " << m_result.dayBookClosedKb / 1024
              << " MB once closed" << Qt::endl;
    m_out << "peak resident: " << m_result.peakResidentKb / 1024 << " MB" << Qt::endl;
    m_out << (m_result.overLimit.isEmpty() ? QStringLiteral("every report within its limit")
                                           : QStringLiteral("above its limit: ") + m_result.overLimit.join(QStringLiteral("; ")))
          << Qt::endl;
    m_out << "worst ratio " << ratio(m_result.worstRatio) << Qt::endl;
    return m_result;
}

} // namespace

double BenchLine::median() const { return medianOf(ms); }
double BenchLine::bareMedian() const { return medianOf(bareMs); }
double BenchLine::floorRatio() const { return pairedRatio(ms, floorMs); }
double BenchLine::newWindowRatio() const { return pairedRatio(newWindowMs, newWindowFloorMs); }
double BenchLine::bareRatio() const { return pairedRatio(ms, bareMs); }
double BenchLine::worstRatio() const { return std::max(floorRatio(), newWindowRatio()); }

BenchResult runBenchmark(const QString &programFolder, const BenchOptions &options, QTextStream &out)
{
    return Bench(programFolder, options, out).run();
}

} // namespace kevra::bench
