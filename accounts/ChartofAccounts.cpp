#include "accounts/ChartofAccounts.h"

#include "accounts/AccountSearchModel.h"
#include "common/session/Session.h"
#include "common/ui/FocusChain.h"
#include "common/ui/GridColumns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace kevra::accounts {

ChartofAccounts::ChartofAccounts(Session &session, QWidget *parent)
    : MasterDialog(session, parent), m_model(new AccountSearchModel(this))
{
    setWindowTitle(QStringLiteral("Chart of Accounts"));
    InvGrid = new QTableView(this);
    InvGrid->setObjectName(QStringLiteral("InvGrid"));
    InvGrid->setModel(m_model);
    ui::ChooseWholeRows(InvGrid);
    InvGrid->verticalHeader()->hide();
    for (int c : {AccountSearchModel::AccCodeCol, AccountSearchModel::TypeIDCol, AccountSearchModel::Level2IDCol})
        InvGrid->setColumnHidden(c, true);
    // Widths in twips of the three visible columns, at 15 twips per pixel.
    InvGrid->setColumnWidth(AccountSearchModel::AccL3Col, 5115 / 15);
    InvGrid->setColumnWidth(AccountSearchModel::AccL1Col, 4005 / 15);
    InvGrid->setColumnWidth(AccountSearchModel::AccL2Col, 4005 / 15);
    // Account names run longer than type names: the type columns are no wider than the names
    // they show (up to their designed width), and the account's column takes the room left.
    ui::stretchColumn(InvGrid, AccountSearchModel::AccL3Col);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        for (int c : {int(AccountSearchModel::AccL1Col), int(AccountSearchModel::AccL2Col)})
            InvGrid->setColumnWidth(c, std::min(4005 / 15, std::max(InvGrid->horizontalHeader()->sectionSizeHint(c),
                                                                    ui::widestCellText(InvGrid, c))));
    });

    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setMaxLength(250);
    RefBttn = makeButton(QStringLiteral("RefBttn"), QStringLiteral("Refresh"), this);
    ACode = new QLineEdit(this);
    ACode->setObjectName(QStringLiteral("ACode"));
    ACode->hide();

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search Account"), this));
    search->addWidget(SearchBox, 1);
    search->addWidget(RefBttn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(QStringLiteral("Chart of Accounts")));
    layout->addLayout(search);
    layout->addWidget(InvGrid, 1);
    // Wide enough for the type columns at their designed widths and an account name as long as
    // the longest real ones, within the desktop.
    const int wanted = ui::widthToShowColumns(InvGrid, 2 * 4005 / 15 + ui::cellTextWidth(InvGrid, ui::TypicalLongName)) + 24;
    resize(std::min(wanted, screen() ? screen()->availableGeometry().width() - 24 : wanted), 480);

    connect(SearchBox, &QLineEdit::textEdited, this, &ChartofAccounts::SearchBox_KeyUp);
    connect(RefBttn, &QPushButton::clicked, this, &ChartofAccounts::RefBttn_Click);
    connect(InvGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            InvGrid->setCurrentIndex(index);
        InvGrid_DblClick();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &ChartofAccounts::currentRowChanged);
    connect(InvGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ChartofAccounts::currentRowChanged);
    Form_Load();
}

void ChartofAccounts::Form_Load()
{
    reload();
    // The user comes to type part of a name: the search box first, then the list it narrows, then
    // Refresh.
    ui::SetFocusChain({SearchBox, InvGrid, RefBttn});
}

void ChartofAccounts::reload()
{
    m_scope = loadAccountScope(session().Kevraconn, session().CAType);
    showRows();
}

void ChartofAccounts::showRows()
{
    m_model->setRows(m_scope);
    if (m_model->rowCount() > 0)
        InvGrid->setCurrentIndex(m_model->index(0, AccountSearchModel::AccL3Col));
    currentRowChanged();
}

void ChartofAccounts::currentRowChanged()
{
    const QModelIndex current = InvGrid->currentIndex();
    ACode->setText(current.isValid()
                       ? m_model->rows().valueAt(current.row(), QStringLiteral("AccCode")).toString()
                       : QString());
}

void ChartofAccounts::SearchBox_KeyUp()
{
    // After a search that left no row, only Refresh brings the list back.
    if (m_model->rowCount() == 0)
        return;
    if (SearchBox->text().isEmpty()) {
        reload();
        return;
    }
    filterAccounts(m_scope, SearchBox->text());
    showRows();
}

void ChartofAccounts::RefBttn_Click()
{
    reload();
    SearchBox->clear();
}

void ChartofAccounts::InvGrid_DblClick()
{
    if (ACode->text().isEmpty())
        return;
    const int row = InvGrid->currentIndex().row();
    const db::Recordset &rows = m_model->rows();
    const qint64 typeId = rows.valueAt(row, QStringLiteral("TypeID")).toLongLong();
    const qint64 level2Id = rows.valueAt(row, QStringLiteral("Level2ID")).toLongLong();
    const qint64 accCode = rows.valueAt(row, QStringLiteral("AccCode")).toLongLong();
    if (m_caller)
        m_caller->positionOnAccount(typeId, level2Id, accCode);
    accept();
}

} // namespace kevra::accounts
