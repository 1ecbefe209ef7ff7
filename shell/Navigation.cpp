/*
 * Builds the welcome screen: links to screens and help topics on the left, one day's figures in
 * the middle, and the user's notes on the right. The constructor creates the three columns and
 * then calls Form_Load(), which fills them and starts the timer that brings the first figures.
 * SummaryDate is the day the figures are computed for, and each way of changing the day sets it
 * before RefreshDailySummary() runs. Link clicks are passed to openLinkHandler with the screen and
 * its right. The notes are read and written over the session's connection.
 */
#include "shell/Navigation.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "shell/DailySummary.h"
#include "shell/HelpForm.h"
#include "common/ui/DateBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

namespace kevra {

namespace {
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Makes a right-aligned amount label that reads "NIL" until the first refresh. Strong ones are
// bold and dark red.
QLabel *figure(bool strong, QWidget *parent)
{
    auto *l = new QLabel(QStringLiteral("NIL"), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The font is set before the minimum width is measured below, so the width fits the bold
    // digits where they are used.
    if (strong) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #8b0000;"));
    } else {
        l->setStyleSheet(QStringLiteral("color: #404040;"));
    }
    // A day's figures sum many documents: room for a negative sum of 15 integer digits with the
    // currency before it, so the figure is never cut from its left.
    l->setMinimumWidth(std::max(100, l->fontMetrics().horizontalAdvance(
                                         QStringLiteral("Rs. (999,999,999,999,999.99)")) + 4));
    return l;
}
} // namespace

// An index is unique only within its group: 8 is Bank Payment in RecordNew and Accounts' Ledgers
// in ViewRep. Lookups therefore use both. The order of the rows is the order on screen, not that
// of the indices.
const QList<Navigation::Link> &Navigation::links()
{
    static const QList<Link> list{
        {QStringLiteral("RecordNew"), 10, QStringLiteral("Invoices"), RightInvoicesNew, QStringLiteral("SaleInvoicesSimple")},
        {QStringLiteral("RecordNew"), 2, QStringLiteral("Cash Payment"), RightCashPaymentsNew, QStringLiteral("CashPayments")},
        {QStringLiteral("RecordNew"), 8, QStringLiteral("Bank Payment"), RightBankPaymentsNew, QStringLiteral("BankPayments")},
        {QStringLiteral("RecordNew"), 7, QStringLiteral("Cash Receipt"), RightCashReceiptsNew, QStringLiteral("CashReceipts")},
        {QStringLiteral("RecordNew"), 9, QStringLiteral("Bank Receipt"), RightBankReceiptsNew, QStringLiteral("BankReceipts")},
        {QStringLiteral("RecordNew"), 1, QStringLiteral("General Journal"), RightGeneralJournalNew, QStringLiteral("GeneralJournal")},
        {QStringLiteral("ViewRep"), 8, QStringLiteral("Accounts' Ledgers"), RightAccountLedgers, QStringLiteral("AccLedgers")},
        {QStringLiteral("ViewRep"), 10, QStringLiteral("Trial Balance"), RightTrialBalance, QStringLiteral("AccBalances")},
    };
    return list;
}

// A caption's position decides the HelpID that its click sets, so inserting or moving one shifts
// the ids of those after it.
const QStringList &Navigation::troubleCaptions()
{
    static const QStringList list{
        QStringLiteral("How can I change the date format being displayed in the software?"),
        QStringLiteral("What are the steps to be followed to start working in this software?"),
        QStringLiteral("How to move focus within controls of a form?"),
        QStringLiteral("When I try to print some report, it displays the message \"Report width is larger than the "
                       "paper width.\" What should I do to correct this issue?"),
        QStringLiteral("When I try to save a transaction, it displays the message \"Transaction date cannot be "
                       "before starting date of financial year.\" or \"Transaction date cannot be after ending "
                       "date of financial year.\""),
        QStringLiteral("How and when should I take back-up of my data?"),
    };
    return list;
}

// The session is kept by reference and used in every later refresh and save, so it must outlive
// this widget.
Navigation::Navigation(Session &session, QWidget *parent)
    : QWidget(parent), TodayTimer(2000, {}, this), m_session(session)
{
    // The timer is created with an empty step and gets its real one here, before Form_Load()
    // enables it.
    TodayTimer.setStep([this] { RefreshDailySummary(); });

    auto *banner = new QLabel(QStringLiteral("KEVRASUITE"), this);
    QFont bf = banner->font();
    bf.setPointSize(bf.pointSize() + 8);
    bf.setBold(true);
    banner->setFont(bf);
    CoTxt = new QLineEdit(this);
    CoTxt->setObjectName(QStringLiteral("CoTxt"));
    ui::LockBox(CoTxt);
    CoTxt->setFrame(false);
    DtLbl = new QLabel(this);
    DtLbl->setObjectName(QStringLiteral("DtLbl"));
    auto *top = new QGridLayout;
    top->addWidget(banner, 0, 0, 1, 2);
    top->addWidget(CoTxt, 1, 0);
    top->addWidget(DtLbl, 1, 1, Qt::AlignRight);

    auto *columns = new QHBoxLayout;
    columns->addWidget(buildLinks());
    columns->addWidget(buildSummary());
    // Only the notes column has a stretch factor, so it takes the width gained when the window
    // grows.
    columns->addWidget(buildNotes(), 1);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(columns, 1);
    // Gives 912 by 620 pixels.
    resize(13680 / 15, 9300 / 15);

    // Has to come last, as it writes into widgets that the build methods create.
    Form_Load();
}

Navigation::~Navigation()
{
    NotesRst.close();
}

// Links are listed by group in table order, and each label is recorded in m_links for later
// lookup. The help topics follow, held in Trouble by position.
QWidget *Navigation::buildLinks()
{
    auto *box = new QWidget(this);
    box->setFixedWidth(3240 / 15);
    auto *v = new QVBoxLayout(box);
    auto addGroup = [&](const QString &title, const QString &group) {
        v->addWidget(heading(title, box));
        for (const Link &link : links()) {
            if (link.group != group)
                continue;
            auto *l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(link.caption.toHtmlEscaped()), box);
            // Produces names such as "RecordNew(10)". The same text is the key in m_links, so
            // linkLabel() must build it in the same way.
            l->setObjectName(QStringLiteral("%1(%2)").arg(group).arg(link.index));
            l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            const int index = link.index;
            // The lambda runs long after this method has returned, so it holds its own copies of
            // group and index. Capturing by reference would leave it with dead locals.
            connect(l, &QLabel::linkActivated, this, [this, group, index] { Link_Click(group, index); });
            m_links.insert(l->objectName(), l);
            v->addWidget(l);
        }
    };
    addGroup(QStringLiteral("Record New ..."), QStringLiteral("RecordNew"));
    addGroup(QStringLiteral("View ..."), QStringLiteral("ViewRep"));
    v->addWidget(heading(QStringLiteral(" Troubleshooting"), box));
    for (int i = 0; i < troubleCaptions().size(); ++i) {
        auto *l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(troubleCaptions()[i].toHtmlEscaped()), box);
        l->setObjectName(QStringLiteral("Trouble(%1)").arg(i));
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(l, &QLabel::linkActivated, this, [this, i] { Trouble_Click(i); });
        Trouble << l;
        v->addWidget(l);
    }
    v->addStretch();
    return box;
}

// Lays the figures out on one grid with a running row number. A caption and its figure share a
// row, so the number is advanced only when the figure is added.
QWidget *Navigation::buildSummary()
{
    auto *box = new QWidget(this);
    auto *g = new QGridLayout(box);
    int row = 0;
    g->addWidget(heading(QStringLiteral(" Daily Report"), box), row++, 0, 1, 3);
    PrevBttn = new QPushButton(QStringLiteral("<"), box);
    PrevBttn->setObjectName(QStringLiteral("PrevBttn"));
    NextBttn = new QPushButton(QStringLiteral(">"), box);
    NextBttn->setObjectName(QStringLiteral("NextBttn"));
    PositionDt = new ui::DateBox(box);
    PositionDt->setObjectName(QStringLiteral("PositionDt"));
    PositionDt->setCalendarPopup(true);
    // These bounds hold for the arrows and for Form_Load() too, because the picker moves a date
    // outside them to the nearest end.
    PositionDt->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    PositionDt->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    auto *day = new QHBoxLayout;
    day->addWidget(PrevBttn);
    day->addWidget(PositionDt, 1);
    day->addWidget(NextBttn);
    g->addLayout(day, row++, 0, 1, 3);

    g->addWidget(heading(QStringLiteral("Sales"), box), row, 0);
    SLbl = figure(true, box);
    SLbl->setObjectName(QStringLiteral("SLbl"));
    g->addWidget(SLbl, row++, 1);

    // Taking the array by reference lets the lambda fill the CLbl and DLbl members directly and
    // makes the compiler insist on exactly four labels. The last of the four, the current balance,
    // is the strong one. Names count from 1, so CLbl[0] is "C1Lbl".
    auto addGroup = [&](const QString &title, QLabel *(&labels)[4], const char *prefix, const QStringList &captions) {
        g->addWidget(heading(title, box), row++, 0, 1, 3);
        for (int i = 0; i < 4; ++i) {
            g->addWidget(new QLabel(captions[i], box), row, 0);
            labels[i] = figure(i == 3, box);
            labels[i]->setObjectName(QStringLiteral("%1%2Lbl").arg(QLatin1String(prefix)).arg(i + 1));
            g->addWidget(labels[i], row++, 1);
        }
    };
    addGroup(QStringLiteral("Cash & Banks"), CLbl, "C",
             {QStringLiteral("Opening Balance"), QStringLiteral("Receipts"), QStringLiteral("Payments"),
              QStringLiteral("Current Balance")});
    addGroup(QStringLiteral("Accounts Receivables"), DLbl, "D",
             {QStringLiteral("Opening Balance"), QStringLiteral("Sales (Debits)"), QStringLiteral("Receipts (Credits)"),
              QStringLiteral("Current Balance")});
    // By now row is 13: two rows for the title and the day, one for sales, and five for each
    // group. The stretch on this empty row keeps the others together at the top.
    g->setRowStretch(row, 1);

    connect(PrevBttn, &QPushButton::clicked, this, &Navigation::PrevBttn_Click);
    connect(NextBttn, &QPushButton::clicked, this, &Navigation::NextBttn_Click);
    // Connected after the picker is set up, so no date change during building can start a
    // computation.
    connect(PositionDt, &QDateEdit::dateChanged, this, &Navigation::PositionDt_Change);
    return box;
}

QWidget *Navigation::buildNotes()
{
    auto *box = new QWidget(this);
    auto *v = new QVBoxLayout(box);
    auto *head = new QHBoxLayout;
    head->addWidget(heading(QStringLiteral(" My Notes"), box), 1);
    SaveBttn = new QPushButton(QStringLiteral("Save"), box);
    SaveBttn->setObjectName(QStringLiteral("SaveBttn"));
    CancelBttn = new QPushButton(QStringLiteral("Cancel"), box);
    CancelBttn->setObjectName(QStringLiteral("CancelBttn"));
    for (QPushButton *b : {SaveBttn, CancelBttn}) {
        // Works out at 59 by 23 pixels.
        b->setFixedSize(735 / 15 + 10, 255 / 15 + 6);
        head->addWidget(b);
    }
    NotesTxt = new QPlainTextEdit(box);
    NotesTxt->setObjectName(QStringLiteral("NotesTxt"));
    // At least 377 by 457 pixels.
    NotesTxt->setMinimumSize(5655 / 15, 6855 / 15);
    v->addLayout(head);
    v->addWidget(NotesTxt, 1);
    connect(SaveBttn, &QPushButton::clicked, this, &Navigation::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Navigation::CancelBttn_Click);
    return box;
}

// Fills the screen without computing any figures, so it can be shown before the daily summary is
// worked out.
void Navigation::Form_Load()
{
    setWindowTitle(QStringLiteral("Welcome ") + m_session.UName);
    CoTxt->setText(m_session.BizName);
    const QDate today = ui::Today();
    // The C locale keeps the month name in English whatever the system's language is.
    DtLbl->setText(QLocale::c().toString(today, QStringLiteral("MMMM dd, yyyy")));
    loadNotes();
    {
        // Load computes nothing itself: the figures follow from the timer.
        const QSignalBlocker block(PositionDt);
        PositionDt->setDate(today);
    }
    // A day outside the picker's range shows the picker's nearest day, so the figures always
    // belong to the day shown.
    SummaryDate = PositionDt->date();
    // Enabled only once SummaryDate is set, since the timer's step computes for that day.
    TodayTimer.setEnabled(true);
}

// NotesRst stays open after the read, because saving updates its copy of the notes. On an error
// the box keeps the text it had.
void Navigation::loadNotes()
{
    try {
        NotesRst = m_session.Kevraconn.query(QStringLiteral("SELECT UserID, Notes FROM users WHERE UserID = ?"),
                                             {m_session.KevraUser});
        NotesTxt->setPlainText(NotesRst.text(QStringLiteral("Notes")));
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), QStringLiteral("My Notes"), m_session.messageParent);
    }
}

// Can be called again whenever availability changes, since each label's text is rebuilt from its
// caption. The help topics are not affected.
void Navigation::setLinkAvailability(const std::function<bool(const QString &)> &available)
{
    for (const Link &link : links()) {
        QLabel *l = linkLabel(link.group, link.index);
        if (!l)
            continue;
        // The function is tested first because calling an empty std::function throws. Without one,
        // all links are switched off.
        const bool on = available && available(link.screen);
        l->setEnabled(on);
        // A link whose screen does not exist yet reads as plain grey text, not as a link.
        l->setText(on ? QStringLiteral("<a href=\"#\">%1</a>").arg(link.caption.toHtmlEscaped())
                      : QStringLiteral("<span style=\"color: gray\">%1</span>").arg(link.caption.toHtmlEscaped()));
    }
}

// Gives nullptr for a group and index that have no label, which is what value() returns for a
// missing key.
QLabel *Navigation::linkLabel(const QString &group, int index) const
{
    return m_links.value(QStringLiteral("%1(%2)").arg(group).arg(index));
}

// The texts are gathered in a local before any label is touched. If the computation fails, the
// labels keep their previous figures together and no mixture of two days appears.
void Navigation::RefreshDailySummary()
{
    DailySummaryTexts t;
    try {
        t = computeDailySummary(m_session, SummaryDate);
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), QStringLiteral("Daily Report"), m_session.messageParent);
        return;
    }
    SLbl->setText(t.sales);
    for (int i = 0; i < 4; ++i) {
        CLbl[i]->setText(t.cash[i]);
        DLbl[i]->setText(t.receivables[i]);
    }
}

// The picker's signal is blocked while the date is set, as PositionDt_Change() would otherwise
// compute the same day a second time. The date is then read back from the picker and not
// calculated, because it may have been held at a limit: one day after 31-12-2030 stays 31-12-2030.
void Navigation::moveDay(int days)
{
    {
        const QSignalBlocker block(PositionDt);
        PositionDt->setDate(PositionDt->date().addDays(days));
    }
    SummaryDate = PositionDt->date();
    RefreshDailySummary();
}

void Navigation::PrevBttn_Click()
{
    moveDay(-1);
}

void Navigation::NextBttn_Click()
{
    moveDay(1);
}

// Runs for dates picked or typed by the user; Form_Load() and moveDay() block the signal and set
// SummaryDate themselves.
void Navigation::PositionDt_Change(const QDate &date)
{
    SummaryDate = date;
    RefreshDailySummary();
}

// Turns the group and index back into a table row. The right is handed on with the screen and not
// checked here, so that is left to the handler; with no handler set, the click does nothing.
void Navigation::Link_Click(const QString &group, int index)
{
    for (const Link &link : links()) {
        if (link.group == group && link.index == index) {
            if (openLinkHandler)
                openLinkHandler(link.screen, link.right);
            return;
        }
    }
}

void Navigation::Trouble_Click(int index)
{
    if (index < 0 || index >= troubleCaptions().size())
        return;
    // HelpIDs count from 1, so the first topic, index 0, gives 1 and the sixth gives 6. It is set
    // before the form is created, as the form receives its topic only through the session.
    m_session.HelpID = index + 1;
    HelpForm help(m_session, this);
    help.exec();
}

// The table is written first and the open record second, so a failed update leaves NotesRst with
// the notes as they were.
void Navigation::SaveBttn_Click()
{
    try {
        m_session.Kevraconn.exec(QStringLiteral("UPDATE users SET Notes = ? WHERE UserID = ?"),
                                 {NotesTxt->toPlainText(), m_session.KevraUser});
        NotesRst.setValue(QStringLiteral("Notes"), NotesTxt->toPlainText());
    } catch (const db::DbError &e) {
        // The typed notes stay in the box for another try.
        ui::MsgInfo(e.message(), QStringLiteral("Cannot Save"), m_session.messageParent);
    }
}

// Reads the notes from the database again, which replaces whatever was typed since the last save.
void Navigation::CancelBttn_Click()
{
    NotesRst.close();
    loadNotes();
}

} // namespace kevra
