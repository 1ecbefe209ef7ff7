#include "shell/admin/UserRights.h"

#include "common/ui/AdministratorOnly.h"
#include "shell/admin/AdminWidgets.h"
#include "shell/admin/UserAccounts.h"
#include "common/ui/FocusChain.h"
#include "common/ui/GridColumns.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kevra {

UserRights::UserRights(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    m_admin = new ui::AdministratorOnly(session, this, ui::AdminRefusal::UserRights);
    setWindowTitle(QStringLiteral("User Rights Settings"));
    setModal(true);
    LoginList = new QComboBox(this);
    RightsRst = new UserRightsModel(session.Kevraconn, this);
    RightsGrid = new QTableView(this);
    RightsGrid->setModel(RightsRst);
    // A right is chosen as a whole row and its status flipped, never typed into: Tab leaves the
    // grid for the buttons, and Space flips the current row as a double click does.
    ui::ChooseWholeRows(RightsGrid);
    RightsGrid->installEventFilter(this);
    RightsGrid->verticalHeader()->hide();
    ui::sizeColumn(RightsGrid, UserRightsModel::IdColumn, admin::px(615));
    ui::sizeColumn(RightsGrid, UserRightsModel::TypeColumn, admin::px(6090));
    for (int k = 0; k < UserRightsModel::OperatorCount; ++k)
        ui::sizeColumn(RightsGrid, UserRightsModel::FirstStatusColumn + k, admin::px(1995));
    RightsGrid->setColumnHidden(UserRightsModel::IdColumn, true);
    // The chosen operator's status column reaches the grid's right edge: no blank strip beside
    // it that reads as an empty third column.
    RightsGrid->horizontalHeader()->setStretchLastSection(true);
    SaveBttn = admin::button(QStringLiteral("Save"), this);
    CancelBttn = admin::button(QStringLiteral("Cancel"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(admin::heading(QStringLiteral("User Rights Settings"), this));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Select User"), this));
    top->addWidget(LoginList, 1);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Double-click on selected right type to change right status."), this));
    layout->addWidget(RightsGrid, 1);
    layout->addLayout(admin::buttonRow({SaveBttn, CancelBttn}));
    // As wide as the right's name and one status column need (their captions are drawn bold and
    // may be wider than designed), beside the grid's frame and scroll bar: nothing to scroll
    // sideways to once an operator is chosen.
    const QMargins margins = layout->contentsMargins();
    resize(ui::widthToShowColumns(RightsGrid, RightsGrid->columnWidth(UserRightsModel::TypeColumn)
                                                  + RightsGrid->columnWidth(UserRightsModel::FirstStatusColumn))
               + margins.left() + margins.right(),
           480);

    connect(LoginList, &QComboBox::currentIndexChanged, this, &UserRights::LoginList_Change);
    connect(RightsGrid, &QTableView::doubleClicked, this, &UserRights::RightsGrid_DblClick);
    connect(SaveBttn, &QPushButton::clicked, this, &UserRights::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &UserRights::CancelBttn_Click);
    Form_Load();
}

void UserRights::Form_Load()
{
    UserAccounts users(m_session.Kevraconn);
    const QSignalBlocker block(LoginList);
    LoginList->clear();
    for (const UserRow &u : users.operatorsByName())
        LoginList->addItem(u.name, u.id);
    // The first operator by name is chosen; with none, every status column stays visible.
    LoginList->setCurrentIndex(LoginList->count() > 0 ? 0 : -1);
    LoginList_Change();
}

int UserRights::chosenUserId() const
{
    const int id = LoginList->currentData().toInt();
    return UserRightsModel::statusColumn(id) >= 0 ? id : 0;
}

void UserRights::LoginList_Change()
{
    const int id = chosenUserId();
    if (id == 0)
        return;
    const int visible = UserRightsModel::statusColumn(id);
    for (int k = 0; k < UserRightsModel::OperatorCount; ++k) {
        const int col = UserRightsModel::FirstStatusColumn + k;
        RightsGrid->setColumnHidden(col, col != visible);
    }
}

void UserRights::RightsGrid_DblClick()
{
    const int id = chosenUserId();
    const QModelIndex current = RightsGrid->currentIndex();
    if (id == 0 || !current.isValid())
        return;
    RightsRst->toggle(current.row(), id);
}

bool UserRights::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RightsGrid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            RightsGrid_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UserRights::SaveBttn_Click()
{
    if (!m_admin->admitted())
        return;
    admin::saveOrReport([this] { RightsRst->save(); }, this);
}

void UserRights::CancelBttn_Click()
{
    RightsRst->reload();
}

} // namespace kevra
