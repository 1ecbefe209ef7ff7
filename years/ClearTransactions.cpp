/*
 * Builds a warning dialog with one action and puts a chain of guards before the clear:
 * administrator admission, no other window open, then an explicit Yes. A guard that fails returns
 * early and leaves the dialog open, so the user can put things right and press the button again.
 * The deletion itself is done by clearYear with the session's posting context. Only a successful
 * clear asks for new summary figures and closes the dialog.
 */
#include "years/ClearTransactions.h"

#include "common/db/DbError.h"
#include "common/session/Session.h"
#include "common/ui/AdministratorOnly.h"
#include "common/ui/MsgBox.h"
#include "years/YearClearing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::years {

ClearTransactions::ClearTransactions(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    // Kept as a member because the click handler asks it for admission before anything else.
    m_admin = new ui::AdministratorOnly(session, this, ui::AdminRefusal::ClearTransactions);
    setWindowTitle(QStringLiteral("Clear Transactions"));
    Label1 = new QLabel(QStringLiteral("Clear Transactions"), this);
    QFont headingFont = Label1->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    Label1->setFont(headingFont);
    Label2 = new QLabel(QStringLiteral("You can use this utility to clear all the transactions in your software. This "
                                       "will let you start you software from scratch."),
                        this);
    Label3 = new QLabel(QStringLiteral("It is strongly advised that you take back-up of your latest data, to save "
                                       "yourself from any mis-happenning."),
                        this);
    Label4 = new QLabel(QStringLiteral("To speed-up your database, this is recommended that you use \"Compact & Repair "
                                       "Data\" from your Kevravault."),
                        this);
    // These texts are long sentences, so they wrap to the dialog's width. Plain text stops Qt from
    // guessing whether they contain markup.
    for (QLabel *l : {Label2, Label3, Label4}) {
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
    }
    ClearBttn = new QPushButton(QStringLiteral("Clear Transactions"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ClearBttn);
    auto *page = new QVBoxLayout(this);
    for (QLabel *l : {Label1, Label2, Label3, Label4})
        page->addWidget(l);
    page->addLayout(buttons);
    setMinimumWidth(480);

    connect(ClearBttn, &QPushButton::clicked, this, &ClearTransactions::ClearBttn_Click);
}

// The handler treats an empty list as permission to go on. A window without a title still adds an
// entry, so it blocks the clear as well.
QStringList ClearTransactions::openYearScreens() const
{
    QStringList titles;
    // With no window area there can be no child windows, so the answer is an empty list.
    if (!m_session.mdiArea)
        return titles;
    for (const QMdiSubWindow *sub : m_session.mdiArea->subWindowList()) {
        // The start screen is recognised by its object name, not its title, so a changed caption
        // does not affect the test. A child window that holds no widget is skipped.
        const QWidget *screen = sub->widget();
        // The start screen recomputes its figures after the clear.
        if (screen && screen->objectName() != QLatin1String("Navigation"))
            titles << screen->windowTitle();
    }
    return titles;
}

void ClearTransactions::ClearBttn_Click()
{
    // Admission is asked for at the click, so being able to open the dialog is not enough to clear
    // the year.
    if (!m_admin->admitted())
        return;
    // Every child window shows or edits the logged-in year; one left open would keep showing,
    // and could save over, documents the clear has removed.
    const QStringList open = openYearScreens();
    // The titles are joined into the message, for example "Still open: Ledger, Sales.", so the
    // user knows which windows to close.
    if (!open.isEmpty()) {
        ui::MsgInfo(QStringLiteral("Close every window of this financial year before clearing its transactions. "
                                   "Still open: %1.")
                        .arg(open.join(QStringLiteral(", "))),
                    QStringLiteral("Cannot Clear"), this);
        return;
    }
    const QString question = QStringLiteral(
        "Are you sure, you want to clear your transactions? This is an irreversible process and you would not be able "
        "to recover your transactions once cleared.");
    // Irreversible: Enter alone must not clear the year.
    if (ui::MsgYesNo(question, QStringLiteral("Confirmation"), this, ui::MsgResult::No) != ui::MsgResult::Yes)
        return;
    // The catch covers database errors alone. It returns before the refresh and the close, so the
    // dialog stays up for another try.
    try {
        clearYear(m_session.posting());
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The transactions could not be cleared; nothing has been changed. ") + e.message(),
                    QStringLiteral("Cannot Clear"), this);
        return;
    }
    // Must follow the clear, since figures computed earlier would still include the removed
    // documents.
    m_session.RequestDailySummary();
    accept();
}

} // namespace kevra::years
