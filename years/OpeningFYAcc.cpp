/*
 * Lets the user pick a source year and carries its balances into the session's year. The
 * constructor builds the widgets and then fills the year list; a click resolves the typed text to
 * a year id, has it validated, asks for confirmation and only then runs carryForward. A refusal,
 * any answer but Yes, or a database error leaves the dialog open for another try; success closes
 * it through accept.
 */
#include "years/OpeningFYAcc.h"

#include "common/db/DbError.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"
#include "years/CarryForward.h"
#include "years/FinancialYearStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::years {

namespace {
const QString kTitle = QStringLiteral("Financial Year");
}

OpeningFYAcc::OpeningFYAcc(Session &session, qint64 headerTranNo, QWidget *parent)
    : QDialog(parent), m_session(session), m_headerTranNo(headerTranNo)
{
    setWindowTitle(QStringLiteral("Import Opening Balances"));
    Label2 = new QLabel(QStringLiteral("Select Financial Year to Import Balances from"), this);
    FinYearList = new QComboBox(this);
    FinYearList->setEditable(true);
    // Text typed and confirmed with Enter must not become a list item, because such an item would
    // carry no year id.
    FinYearList->setInsertPolicy(QComboBox::NoInsert);
    ImportBttn = new QPushButton(QStringLiteral("Import Balances"), this);
    Label1 = new QLabel(QStringLiteral("NOTE: This will import all accounts balances from a previous year selected, "
                                       "irrespective of whether their opening balances have already been entered or "
                                       "not."),
                        this);
    Label1->setWordWrap(true);

    auto *choice = new QHBoxLayout;
    choice->addWidget(FinYearList, 1);
    choice->addWidget(ImportBttn);
    auto *page = new QVBoxLayout(this);
    page->addWidget(Label2);
    page->addLayout(choice);
    page->addWidget(Label1);
    setMinimumWidth(420);

    connect(ImportBttn, &QPushButton::clicked, this, &OpeningFYAcc::ImportBttn_Click);
    Form_Load();
}

void OpeningFYAcc::Form_Load()
{
    for (const FinancialYearRow &y : financialYears(m_session.Kevraconn))
        FinYearList->addItem(y.abbreviation, y.fyid);
    // Qt makes the first item added to an empty box current, so the selection is cleared to keep a
    // year from being imported without having been chosen.
    FinYearList->setCurrentIndex(-1);
    FinYearList->setEditText(QString());
    try {
        // The profit or loss is carried to this account, so it must exist before any import.
        if (ensureProfitLossAccount(m_session.Kevraconn))
            m_session.RequestAccountListReload();
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The account Accumulated Profit & Loss could not be created. ") + e.message(),
                    kTitle, this);
    }
}

std::optional<int> OpeningFYAcc::chosenYear() const
{
    const QString typed = FinYearList->currentText();
    int index = FinYearList->currentIndex();
    // In an editable box the index can lag behind the text: pick one year, type another's name,
    // and the index may still point at the first. The current index is kept when its text matches,
    // which matters if two years share an abbreviation, since findText returns the first match.
    if (index < 0 || FinYearList->itemText(index).compare(typed, Qt::CaseInsensitive) != 0)
        index = FinYearList->findText(typed, Qt::MatchFixedString);
    if (index < 0 || typed.isEmpty())
        return std::nullopt;
    return FinYearList->itemData(index).toInt();
}

void OpeningFYAcc::ImportBttn_Click()
{
    const std::optional<int> source = chosenYear();
    // The later dereference of source relies on an empty choice being refused here.
    if (const std::optional<QString> refusal = validateSourceYear(source, m_session.FYID)) {
        ui::MsgInfo(*refusal, kTitle, this);
        return;
    }
    if (ui::MsgYesNo(QStringLiteral("Are you sure, you want to import accounts balances?"),
                     QStringLiteral("Import Confirmation"), this) != ui::MsgResult::Yes)
        return;
    try {
        carryForward(m_session.Kevraconn, *source, m_session.FYID, m_headerTranNo);
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The balances could not be imported; nothing has been written. ") + e.message(),
                    QStringLiteral("Cannot Import"), this);
        return;
    }
    accept();
}

} // namespace kevra::years
