#include "common/ui/AccountPicker.h"

#include "common/session/AccountList.h"
#include "common/session/Session.h"
#include "common/ui/VoucherLineGrid.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

namespace kevra::ui {

constexpr int kTwipsPerPixel = 15;

// AccCodes: the rows the list shows.
class PickListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_entries.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        if (role == Qt::DisplayRole)
            return m_entries[index.row()].display();
        if (role == Qt::UserRole)
            return m_entries[index.row()].code;
        return {};
    }
    void setEntries(QVector<PickEntry> entries)
    {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
    }
    const QVector<PickEntry> &entries() const { return m_entries; }

private:
    QVector<PickEntry> m_entries;
};

QString PickEntry::display() const
{
    return QString::number(code) + QStringLiteral("  ") + name;
}

QVector<PickEntry> pickEntries(const AccountList &accounts, AccountScope scope, const QString &typed)
{
    QVector<PickEntry> out;
    if (!accounts.isOpen())
        return out;
    const db::Recordset &rows = accounts.rows();
    const int codeColumn = rows.columnIndex(QStringLiteral("AccCode"));
    const int nameColumn = rows.columnIndex(QStringLiteral("AccName"));
    const int typeColumn = rows.columnIndex(QStringLiteral("Level1ID"));
    for (int i = 0; i < rows.recordCount(); ++i) {
        if (scope != AccountScope::All && rows.valueAt(i, typeColumn).toInt() != int(scope))
            continue;
        PickEntry e{rows.valueAt(i, codeColumn).toLongLong(), rows.valueAt(i, nameColumn).toString()};
        // Every typed character stands for itself: a plain substring test, not a pattern.
        if (typed.isEmpty() || e.display().contains(typed, Qt::CaseInsensitive))
            out.push_back(std::move(e));
    }
    return out;
}

AccountPicker::AccountPicker(Session &session, QWidget *screen)
    : QObject(screen), m_session(session), m_screen(screen)
{
    m_model = new PickListModel(this);
    m_list = new QListView(screen);
    m_list->setObjectName(QStringLiteral("AccCodeList"));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_list->setFocusPolicy(Qt::ClickFocus); // entered by Up, Down or a click, never by Tab
    m_list->resize(8160 / kTwipsPerPixel, 2985 / kTwipsPerPixel);
    m_list->hide();
    m_list->installEventFilter(this);
    m_clickWatcher = new ClickWatcher(*this);
    connect(m_list, &QListView::doubleClicked, this, [this] { TakePickedAccount(true); });

    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &AccountPicker::HidePickList);
    connect(qApp, &QApplication::focusChanged, this, &AccountPicker::onFocusChanged);
    // The list is filled when it is first shown: a screen opens without listing the whole chart
    // of accounts for a list it may never show.
}

AccountPicker::~AccountPicker() = default;

void AccountPicker::setListSize(QSize pixels)
{
    m_list->resize(pixels);
}

void AccountPicker::attachCodeBox(QLineEdit *code, QLineEdit *name, AccountScope scope)
{
    m_boxes.push_back(std::make_unique<Box>(Box{code, name, scope}));
    Box *box = m_boxes.back().get();
    code->installEventFilter(this);
    connect(code, &QLineEdit::textChanged, this, [this, box] { LookUpAccountName(*box); });
}

void AccountPicker::attachGrid(VoucherLineGrid *grid, AccountScope scope, int openAboveFromRow)
{
    m_grid = GridTarget{grid, scope, openAboveFromRow};
    grid->installEventFilter(this);
    connect(grid, &VoucherLineGrid::accountCodeEditStarted, this, &AccountPicker::ShowGridPickList);
    connect(grid, &VoucherLineGrid::currentCellChanged, this, &AccountPicker::GridRowColChange);
}

bool AccountPicker::listShown() const
{
    return m_list->isVisible();
}

QVector<PickEntry> AccountPicker::entries() const
{
    if (!m_loaded)
        return pickEntries(m_session.AccListRst, AccountScope::All, {});
    return m_model->entries();
}

qint64 AccountPicker::currentCode() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.data(Qt::UserRole).toLongLong() : 0;
}

AccountPicker::Box *AccountPicker::boxOf(const QObject *o) const
{
    if (!o)
        return nullptr;
    // A box being destroyed is no longer a QLineEdit: its last focus change is not a user's.
    if (!qobject_cast<const QLineEdit *>(o))
        return nullptr;
    for (const auto &b : m_boxes) {
        if (b->code == o)
            return b.get();
    }
    return nullptr;
}

bool AccountPicker::inGrid(const QWidget *w) const
{
    return w && m_grid.grid && (w == m_grid.grid || m_grid.grid->isAncestorOf(w));
}

bool AccountPicker::inList(const QWidget *w) const
{
    return w && (w == m_list || m_list->isAncestorOf(w));
}

void AccountPicker::load(AccountScope scope, const QString &typed)
{
    m_model->setEntries(pickEntries(m_session.AccListRst, scope, typed));
    m_loaded = true;
    // AccCodes moves to its first row, which the list highlights.
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0));
}

void AccountPicker::showList()
{
    if (m_model->rowCount() == 0) {
        hideList();
        return;
    }
    m_list->raise();
    m_list->show();
    qApp->installEventFilter(m_clickWatcher);
}

void AccountPicker::hideList()
{
    m_list->hide();
    qApp->removeEventFilter(m_clickWatcher);
}

bool AccountPicker::ClickWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // A press anywhere but on the list hides it and goes on to its target.
    if (event->type() == QEvent::MouseButtonPress) {
        auto *target = qobject_cast<QWidget *>(watched);
        QListView *list = picker.m_list;
        if (target && target != list && !list->isAncestorOf(target))
            picker.hideList();
    }
    return false;
}

void AccountPicker::placeUnder(const QWidget *w)
{
    if (m_screen)
        m_list->move(m_screen->mapFromGlobal(w->mapToGlobal(QPoint(0, w->height()))));
}

// Focus flags. Handled once per focus move, after the widgets have seen their focus events, so
// what leaves is settled before what arrives.
void AccountPicker::onFocusChanged(QWidget *old, QWidget *now)
{
    if (inList(old) && !inList(now)) {
        if (qobject_cast<QListView *>(old) || m_list->isAncestorOf(old))
            hideList();
        m_active = false;
    }
    if (Box *box = boxOf(old); box && boxOf(now) != box)
        ValidateAccountCode(*box);
    if (inGrid(old) && !inGrid(now)) {
        m_active = false;
        m_timer.start();
    }
    if (inList(now) && !inList(old))
        m_active = true;
    if (Box *box = boxOf(now); box && boxOf(old) != box)
        ShowPickList(*box);
    if (inGrid(now) && !inGrid(old)) {
        m_targetIsGrid = true;
        m_targetBox = nullptr;
        m_active = true;
    }
    // While the list lingers after the focus has gone elsewhere (the hide timer's half second),
    // clicks pass through it to the box under it instead of being lost to the list.
    m_list->setAttribute(Qt::WA_TransparentForMouseEvents, !(inList(now) || boxOf(now) || inGrid(now)));
}

void AccountPicker::ShowPickList(Box &box)
{
    box.code->selectAll();
    placeUnder(box.code);
    m_targetBox = &box;
    m_targetIsGrid = false;
    m_active = true;
    load(box.scope, {});
}

void AccountPicker::ShowGridPickList(QLineEdit *editor, const QModelIndex &index)
{
    VoucherLineGrid *grid = m_grid.grid;
    if (!grid || !m_screen)
        return;
    m_targetIsGrid = true;
    m_targetBox = nullptr;
    m_gridEditor = editor;
    editor->installEventFilter(this);

    const QRect cell = grid->visualRect(index);
    const int visibleRow = index.row() - qMax(0, grid->rowAt(0));
    const QPoint left = grid->viewport()->mapToGlobal(QPoint(grid->columnViewportPosition(index.column()), 0));
    const QPoint rowTop = grid->viewport()->mapToGlobal(cell.topLeft());
    int top = rowTop.y() + cell.height(); // under the row
    if (visibleRow >= m_grid.openAboveFromRow)
        top = rowTop.y() - m_list->height(); // over the rows above, its bottom at the row
    m_list->move(m_screen->mapFromGlobal(QPoint(left.x(), top)));

    // The list shows what it last held (the last filter or the full list), from its first row.
    if (!m_loaded)
        load(AccountScope::All, {});
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0));
    showList();
}

void AccountPicker::FilterPickList(AccountScope scope, const QString &typed, Box *box)
{
    load(scope, typed);
    if (!box)
        return; // in the grid the edit decides whether the list is shown
    if (typed.isEmpty())
        hideList();
    else
        showList();
}

bool AccountPicker::EnterPickList()
{
    if (!listShown())
        return false;
    m_list->setFocus(Qt::OtherFocusReason);
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid())
        m_list->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    else if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0));
    return true;
}

void AccountPicker::LookUpAccountName(Box &box)
{
    const AccountList &accounts = m_session.AccListRst;
    const std::optional<qint64> code = accountCodeOf(box.code->text());
    if (box.name) {
        if (!code)
            box.name->clear();
        else if (accounts.count() > 0)
            box.name->setText(accounts.nameOf(*code)); // empty when no account has the code
    }
    emit codeChanged(box.code);
}

void AccountPicker::ValidateAccountCode(Box &box)
{
    const AccountList &accounts = m_session.AccListRst;
    const std::optional<qint64> code = accountCodeOf(box.code->text());
    if (!code || (accounts.count() > 0 && !accounts.contains(*code)))
        box.code->clear();
    m_active = false;
    m_timer.start();
}

void AccountPicker::TakePickedAccount(bool doubleClick)
{
    const QModelIndex current = m_list->currentIndex();
    const bool picked = current.isValid() && (doubleClick || m_list->selectionModel()->isSelected(current));
    const QString code = picked ? QString::number(current.data(Qt::UserRole).toLongLong()) : QString();
    if (m_targetIsGrid && m_grid.grid) {
        VoucherLineGrid *grid = m_grid.grid;
        if (picked) {
            VoucherLineModel *lines = grid->lineModel();
            lines->setData(lines->index(grid->currentIndex().row(), lines->codeColumn()), code);
        }
        grid->setFocus(Qt::OtherFocusReason);
    } else if (Box *box = m_targetBox) {
        if (doubleClick) {
            box->code->setText(code); // empty when the list had no row
            box->code->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (picked)
            box->code->setText(code);
        QWidget *next = box->name ? static_cast<QWidget *>(box->name.data()) : box->code.data();
        next->setFocus(Qt::OtherFocusReason);
    }
}

void AccountPicker::LeavePickList()
{
    if (m_targetIsGrid && m_grid.grid) {
        m_grid.grid->setFocus(Qt::OtherFocusReason);
    } else if (Box *box = m_targetBox) {
        box->code->clear();
        box->code->setFocus(Qt::OtherFocusReason);
    }
}

void AccountPicker::GridRowColChange(const QModelIndex &current, const QModelIndex &previous)
{
    VoucherLineGrid *grid = m_grid.grid;
    if (!grid || !previous.isValid() || previous.column() != grid->lineModel()->codeColumn() ||
        current == previous)
        return;
    hideList();
    if (m_active)
        load(m_grid.scope, {});
}

void AccountPicker::HidePickList()
{
    if (m_active)
        return;
    hideList();
    m_timer.stop();
}

bool AccountPicker::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();

    if (watched == m_list) {
        if (type != QEvent::KeyPress)
            return false;
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            TakePickedAccount(false);
            return true;
        case Qt::Key_Escape:
            LeavePickList();
            return true;
        default:
            return false;
        }
    }

    if (Box *box = boxOf(watched)) {
        if (type == QEvent::KeyRelease) {
            // Only the box that has the focus filters: the key that moved the focus away is
            // released elsewhere.
            if (box->code->hasFocus())
                FilterPickList(box->scope, box->code->text(), box);
            return false;
        }
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            return EnterPickList();
        case Qt::Key_Escape:
            box->code->clear();
            hideList();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            hideList();
            if (box->name)
                box->name->setFocus(Qt::OtherFocusReason);
            return true;
        default:
            return false;
        }
    }

    VoucherLineGrid *grid = m_grid.grid;
    const bool editor = m_gridEditor && watched == m_gridEditor;
    if (grid && (editor || watched == grid)) {
        if (type == QEvent::KeyPress) {
            // Esc ends the cell's edit, or is pressed with none: the list goes with it, and the
            // key goes on to put the cell's code back.
            if (key == Qt::Key_Escape) {
                hideList();
                return false;
            }
            return (key == Qt::Key_Up || key == Qt::Key_Down) && EnterPickList();
        }
        const QModelIndex current = grid->currentIndex();
        if (!current.isValid() || current.column() != grid->lineModel()->codeColumn())
            return false;
        // While the cell is edited its value is the editor's text.
        if (m_gridEditor && grid->isEditing())
            FilterPickList(m_grid.scope, m_gridEditor->text(), nullptr);
        else if (!grid->isEditing())
            FilterPickList(m_grid.scope, current.data(Qt::EditRole).toString(), nullptr);
    }
    return false;
}

} // namespace kevra::ui
