/*
 * Lets the user edit a three-level chart of accounts, with one BoundForm per level linking the
 * database rows to the widgets. A change of current row runs downwards: m_main's signal reloads
 * m_sub, m_sub's reloads m_acc, and m_acc's recomputes which frames are enabled. Each child loader
 * reads its parent's key at the moment it runs, so the parent must be on the right row before the
 * child is loaded. Saving and deleting share one pattern: gather the input or the key, run a rule
 * check, and hand the write to saveRow or deleteRow as a callback.
 */
#include "accounts/ModifyAccounts.h"

#include "accounts/AccountFrameKeys.h"
#include "accounts/ChartRules.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/CodeScheme.h"
#include "accounts/ModifyBanks.h"
#include "accounts/ModifyCustomers.h"
#include "accounts/PrintChartOfAccounts.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/BoundForm.h"
#include "common/ui/FocusChain.h"
#include "common/ui/GridColumns.h"
#include "common/ui/InputFilters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::accounts {

namespace {
// The object name equals the member name, so a widget can be found by it. Only a typed box gets
// the 255-character limit and the select-on-focus behaviour; a code box is written by the program
// alone.
QLineEdit *makeBox(const QString &name, QWidget *parent, bool readOnly)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    // A code box is filled by Add: a click can select it for copying, Tab passes it by.
    if (readOnly) {
        box->setFocusPolicy(Qt::ClickFocus);
    } else {
        box->setMaxLength(255);
        ui::SelectAllOnFocus(box);
    }
    return box;
}

QListWidget *makeList(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    // A name as long as it may be typed is cut in its list and read whole in its tooltip: the
    // list never scrolls sideways to it.
    ui::keepCuttingLongNames(list);
    return list;
}

// The rows of a level, or none when its parent has no stored row (a parent being added).
db::Recordset childRows(db::Connection &conn, const QString &sql, const QVariant &parentKey)
{
    // A null key is bound as 0, so the query looks for children of parent 0. That gives an empty
    // list only as long as no stored row has 0 as its parent key.
    return conn.query(sql, {parentKey.isNull() ? QVariant(0) : parentKey});
}
} // namespace

// The order of the steps matters: the frames create the widgets, the forms are then bound to them,
// the signals are connected, and only then does Form_Load read the first rows.
ModifyAccounts::ModifyAccounts(Session &session, QWidget *parent)
    : MasterDialog(session, parent),
      m_main(new ui::BoundForm(this)),
      m_sub(new ui::BoundForm(this)),
      m_acc(new ui::BoundForm(this))
{
    setWindowTitle(QStringLiteral("Chart of Accounts"));
    buildMainFrame();
    buildSubFrame();
    buildAccountFrame();

    // The accounts, whose names run longest, get the widest frame.
    auto *frames = new QHBoxLayout;
    frames->addWidget(L1Frame, 2);
    frames->addWidget(L2Frame, 2);
    frames->addWidget(L3Frame, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(QStringLiteral("CHART OF ACCOUNTS")));
    layout->addLayout(frames, 1);
    layout->addWidget(SCFrame);
    // The window opens at least 1200 pixels wide: a size hint of 1050 gives 1200, one of 1300
    // stays 1300. The height is taken from the hint as it is.
    resize(std::max(sizeHint().width(), 1200), sizeHint().height());

    db::Connection &conn = session.Kevraconn;
    // The lambda refers to the session's own connection, not to the local name, so it stays usable
    // after the constructor returns, for as long as the session keeps that connection.
    m_main->setLoader([&conn] {
        return conn.query(QStringLiteral("SELECT TypeID, Type, NatureID FROM AccLevel1 ORDER BY TypeID"));
    });
    m_main->setKeyColumn(QStringLiteral("TypeID"));
    m_main->bindList(L1List, QStringLiteral("Type"));
    m_main->bindText(MainCode, QStringLiteral("TypeID"));
    m_main->bindText(CatCodeTxt, QStringLiteral("Type"));
    // The combo is matched by item data, not by text: buildMainFrame stores the NatureID with each
    // entry for this purpose.
    m_main->bindComboData(FSList, QStringLiteral("NatureID"));
    m_main->setLockedWhileEditing({AddBttn, DelBttn});

    // The key is read each time the loader runs, not when it is set, so one loader serves
    // whichever main type is current. The accounts loader below uses m_sub in the same way.
    m_sub->setLoader([this, &conn] {
        return childRows(conn, QStringLiteral("SELECT * FROM AccLevel2 WHERE TypeID = ? ORDER BY Level2ID"),
                         m_main->key());
    });
    m_sub->setKeyColumn(QStringLiteral("Level2ID"));
    m_sub->bindList(L2List, QStringLiteral("L2AccName"));
    m_sub->bindText(SubCode, QStringLiteral("Level2ID"));
    m_sub->bindText(SubCatCodeTxt, QStringLiteral("L2AccName"));
    m_sub->setLockedWhileEditing({AddBttn2, DelBttn2});

    m_acc->setLoader([this, &conn] {
        return childRows(conn, QStringLiteral("SELECT * FROM AccLevel3 WHERE Level2ID = ? ORDER BY AccCode"),
                         m_sub->key());
    });
    m_acc->setKeyColumn(QStringLiteral("AccCode"));
    m_acc->bindList(L3List, QStringLiteral("AccName"));
    m_acc->bindText(AccCode, QStringLiteral("AccCode"));
    m_acc->bindText(AccCodeTxt, QStringLiteral("AccName"));
    m_acc->setLockedWhileEditing({AddBttn3, DelBttn3, FindBttn});

    // These connections must stand before Form_Load, which queries the main types only and leaves
    // the two lower lists and the frame locks to this chain. enableFrames hangs on the last level,
    // so it sees the row counts of the levels above after they have been reloaded.
    connect(m_main, &ui::BoundForm::currentChanged, this, &ModifyAccounts::mainTypeChanged);
    connect(m_sub, &ui::BoundForm::currentChanged, this, &ModifyAccounts::subTypeChanged);
    connect(m_acc, &ui::BoundForm::currentChanged, this, &ModifyAccounts::enableFrames);

    enableKeyPreview();
    Form_Load();
}

// Builds the widgets one level needs and returns them in a Level, from which the caller fills its
// own members. The handlers must come in the order Add, Save, Cancel, Delete, because they are
// paired with the buttons by index. PrintBttn is the exception: it is a member array and is filled
// here directly.
ModifyAccounts::Level ModifyAccounts::buildLevel(int number, const QString &caption, const QString &listName,
                                                 const QString &codeLabel, const QString &codeName,
                                                 const QString &nameLabel, const QString &nameName,
                                                 const std::array<void (ModifyAccounts::*)(), 4> &handlers,
                                                 QWidget *extra, const QString &extraLabel)
{
    Level l;
    // Level 1 has no suffix, so the names run AddBttn, AddBttn2, AddBttn3.
    const QString suffix = number == 1 ? QString() : QString::number(number);
    l.frame = new QGroupBox(caption, this);
    l.frame->setObjectName(QStringLiteral("L%1Frame").arg(number));
    l.list = makeList(listName, l.frame);
    l.code = makeBox(codeName, l.frame, true);
    l.name = makeBox(nameName, l.frame, false);
    const char *names[] = {"AddBttn", "SaveBttn", "CancelBttn", "DelBttn"};
    const char *captions[] = {"Add", "Save", "Cancel", "Delete"};
    for (int i = 0; i < 4; ++i) {
        l.buttons[i] = makeButton(QString::fromLatin1(names[i]) + suffix, QString::fromLatin1(captions[i]), l.frame);
        connect(l.buttons[i], &QPushButton::clicked, this, handlers[i]);
    }
    // The chart buttons count from 0 while the levels count from 1: level 3 owns PrintBttn[2], and
    // its click passes 2 on to runPrint.
    const int index = number - 1;
    PrintBttn[index] = makeButton(QStringLiteral("PrintBttn%1").arg(index), QStringLiteral("Chart"), l.frame);
    connect(PrintBttn[index], &QPushButton::clicked, this, [this, index] { PrintBttn_Click(index); });

    l.grid = new QGridLayout(l.frame);
    // The five buttons take two rows of three, so the three frames side by side fit the
    // smallest desktop.
    l.grid->addWidget(l.list, 0, 0, 1, 3);
    int row = 1;
    // Code and name come first, then the optional extra widget, which is skipped when null. With
    // the extra, the fields fill rows 1 to 3, the buttons go to row 4 and nextRow is 5; without it
    // the buttons go to row 3 and nextRow is 4.
    for (auto [label, box] : {std::pair{codeLabel, static_cast<QWidget *>(l.code)}, std::pair{nameLabel, static_cast<QWidget *>(l.name)},
                              std::pair{extraLabel, extra}}) {
        if (!box)
            continue;
        l.grid->addWidget(new QLabel(label, l.frame), row, 0);
        l.grid->addWidget(box, row++, 1, 1, 2);
    }
    auto *buttons = new QGridLayout;
    int cell = 0;
    for (QPushButton *b : {l.buttons[0], l.buttons[1], l.buttons[2], l.buttons[3], PrintBttn[index]}) {
        // Integer division gives the row and the remainder the column: Add, Save and Cancel (cells
        // 0 to 2) land in row 0, Delete (3) at row 1, column 0, and Chart (4) at row 1, column 1.
        buttons->addWidget(b, cell / 3, cell % 3);
        ++cell;
    }
    l.grid->addLayout(buttons, row, 0, 1, 3);
    l.nextRow = row + 1;
    return l;
}

// The combo is made and filled before the frame exists, so it starts as a child of the dialog;
// putting it in the frame's grid makes it a child of the frame. Its change signal is connected
// last, so filling it does not reach FSList_Change.
void ModifyAccounts::buildMainFrame()
{
    FSList = new QComboBox(this);
    FSList->setObjectName(QStringLiteral("FSList"));
    db::Recordset natures = session().Kevraconn.query(QStringLiteral("SELECT * FROM FSNature ORDER BY NatureID"));
    for (natures.moveFirst(); !natures.eof(); natures.moveNext())
        FSList->addItem(natures.text(QStringLiteral("AccNatureTop")), natures.value(QStringLiteral("NatureID")));
    // A combo box selects its first entry when it is filled from empty. Clearing the choice keeps
    // a nature from looking chosen before any row is shown.
    FSList->setCurrentIndex(-1);
    FSList->setEnabled(false);
    const Level l = buildLevel(1, "Main Account Types", "L1List", "Main Type Code", "MainCode", "Main Account Type",
                               "CatCodeTxt",
                               {&ModifyAccounts::AddBttn_Click, &ModifyAccounts::SaveBttn_Click,
                                &ModifyAccounts::CancelBttn_Click, &ModifyAccounts::DelBttn_Click},
                               FSList, "Financial Statements Component");
    L1Frame = l.frame, L1List = l.list, MainCode = l.code, CatCodeTxt = l.name;
    AddBttn = l.buttons[0], SaveBttn = l.buttons[1], CancelBttn = l.buttons[2], DelBttn = l.buttons[3];
    connect(FSList, &QComboBox::currentIndexChanged, this, &ModifyAccounts::FSList_Change);
}

void ModifyAccounts::buildSubFrame()
{
    const Level l = buildLevel(2, "Sub Account Types", "L2List", "Sub Account Code", "SubCode", "Sub Account Type",
                               "SubCatCodeTxt",
                               {&ModifyAccounts::AddBttn2_Click, &ModifyAccounts::SaveBttn2_Click,
                                &ModifyAccounts::CancelBttn2_Click, &ModifyAccounts::DelBttn2_Click});
    L2Frame = l.frame, L2List = l.list, SubCode = l.code, SubCatCodeTxt = l.name;
    AddBttn2 = l.buttons[0], SaveBttn2 = l.buttons[1], CancelBttn2 = l.buttons[2], DelBttn2 = l.buttons[3];
}

// The accounts frame has two widgets more than the others, Find and the details link, placed in
// the row that buildLevel left free. The keys hint is created here too, but the constructor puts
// it below all three frames.
void ModifyAccounts::buildAccountFrame()
{
    const Level l = buildLevel(3, "List of Accounts", "L3List", "Account Code", "AccCode", "Account Name",
                               "AccCodeTxt",
                               {&ModifyAccounts::AddBttn3_Click, &ModifyAccounts::SaveBttn3_Click,
                                &ModifyAccounts::CancelBttn3_Click, &ModifyAccounts::DelBttn3_Click});
    L3Frame = l.frame, L3List = l.list, AccCode = l.code, AccCodeTxt = l.name;
    AddBttn3 = l.buttons[0], SaveBttn3 = l.buttons[1], CancelBttn3 = l.buttons[2], DelBttn3 = l.buttons[3];
    FindBttn = makeButton(QStringLiteral("FindBttn"), QStringLiteral("Find"), L3Frame);
    // A flat button styled as a link: it starts hidden and without text, and setDetailLabel gives
    // it both text and visibility once a main type is current.
    DetailLbl = makeButton(QStringLiteral("DetailLbl"), QString(), L3Frame);
    DetailLbl->setFlat(true);
    DetailLbl->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    DetailLbl->hide();
    l.grid->addWidget(FindBttn, l.nextRow, 0);
    l.grid->addWidget(DetailLbl, l.nextRow, 1, 1, 2);
    SCFrame = makeKeysHint(
        QStringLiteral("Press:  Ctrl+N to add new account, Ctrl+S to save changes and ESC to cancel changes"));
    SCFrame->setObjectName(QStringLiteral("SCFrame"));
    connect(FindBttn, &QPushButton::clicked, this, &ModifyAccounts::FindBttn_Click);
    connect(DetailLbl, &QPushButton::clicked, this, &ModifyAccounts::DetailLbl_Click);
}

void ModifyAccounts::Form_Load()
{
    m_main->requery();
    // Frame by frame, left to right: the list, the fields, the buttons as they stand in their
    // rows; Find and the details label close the accounts frame.
    ui::SetFocusChain({L1List, MainCode, CatCodeTxt, FSList, AddBttn, SaveBttn, CancelBttn, DelBttn, PrintBttn[0],
                       L2List, SubCode, SubCatCodeTxt, AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, PrintBttn[1],
                       L3List, AccCode, AccCodeTxt, AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, PrintBttn[2],
                       FindBttn, DetailLbl});
}

bool ModifyAccounts::AddingMainType() const { return m_main->isNew(); }
bool ModifyAccounts::AddingSubType() const { return m_sub->isNew(); }
bool ModifyAccounts::AddingAccount() const { return m_acc->isNew(); }

void ModifyAccounts::mainTypeChanged()
{
    // The label depends on the main type alone, so it is settled here and not on each change of
    // sub type or account.
    setDetailLabel();
    m_sub->requery();
}

void ModifyAccounts::subTypeChanged()
{
    m_acc->requery();
}

// An empty code box leaves the label as it was, for instance while a new main type has no nature
// chosen yet. The text is changed only for the two types that have one; for others the old text
// stays but is hidden.
void ModifyAccounts::setDetailLabel()
{
    const QString code = MainCode->text();
    if (code.isEmpty())
        return;
    const int type = code.toInt();
    if (type == MainTypeBank)
        DetailLbl->setText(QStringLiteral("Click Here to Record Details of Bank Accounts ...."));
    else if (type == MainTypeCustomers)
        DetailLbl->setText(QStringLiteral("Click Here to Record Details of Customers ...."));
    // Suppliers have no details screen, so their label stays hidden like any other type's.
    DetailLbl->setVisible(type == MainTypeBank || type == MainTypeCustomers);
    DetailLbl->setEnabled(detailsScreenExists(type));
}

// A level that is adding keeps its own frame and disables the other two, so the parent cannot
// change under an unsaved child. While a sub type is added, for example, L1Frame and L3Frame are
// disabled and L2Frame stays. A lower frame also needs at least one row in the level above it,
// since a child cannot be stored without a parent.
void ModifyAccounts::enableFrames()
{
    const bool mainAdding = m_main->isNew(), subAdding = m_sub->isNew(), accAdding = m_acc->isNew();
    L1Frame->setEnabled(!subAdding && !accAdding);
    L2Frame->setEnabled(m_main->rowCount() > 0 && !mainAdding && !accAdding);
    L3Frame->setEnabled(m_sub->rowCount() > 0 && !mainAdding && !subAdding);
    // The nature can be picked only for a new main type; for a stored one the list just displays
    // it.
    FSList->setEnabled(mainAdding);
    // The keys in the hint act on accounts, so it shows only while the accounts frame can be used.
    SCFrame->setVisible(L3Frame->isEnabled());
}

// Starts from the stored row so that columns without a box on this screen are written back
// unchanged, then lays the four boxes over it. With no current row it starts from a blank record.
// The parent codes come from the upper levels' boxes, so those must show the parents of this
// account.
AccountRecord ModifyAccounts::currentAccount() const
{
    AccountRecord r = m_acc->hasCurrent() ? AccountRecord::fromCurrent(m_acc->rows()) : AccountRecord::blank();
    r[AccountRecord::AccCode] = AccCode->text();
    r[AccountRecord::AccName] = AccCodeTxt->text();
    r[AccountRecord::Level1ID] = MainCode->text();
    r[AccountRecord::Level2ID] = SubCode->text();
    return r;
}

// ---- main types

void ModifyAccounts::AddBttn_Click()
{
    // Unlike the lower levels, no code is proposed yet: it depends on the nature, so focus goes to
    // that list and FSList_Change fills in the code once a choice is made.
    m_main->addNew();
    FSList->setFocus();
}

// The combo also changes when the form moves from row to row, and the guard keeps a stored main
// type's code from being replaced then. During adding, each new choice computes the code again,
// and clearing the choice empties it.
void ModifyAccounts::FSList_Change()
{
    if (!m_main->isNew())
        return;
    const QString code = FSList->currentIndex() < 0
                             ? QString()
                             : NextMainTypeCode(session().Kevraconn, FSList->currentData().toString());
    m_main->programChange([&] { MainCode->setText(code); });
}

void ModifyAccounts::SaveBttn_Click()
{
    // The input is read once, so the check, the write and the key handed to saved() all work on
    // the same values.
    const MainTypeInput in{m_main->isNew(), m_main->rowCount() > 0, MainCode->text(), CatCodeTxt->text(),
                           FSList->currentData()};
    // The write comes before saved(), which is given the key of the row just stored. Focus moves
    // to the list only when saveRow reports success; otherwise the user stays where the input can
    // be corrected.
    if (saveRow(checkSaveMainType(in), [&] {
            saveMainType(session().Kevraconn, in);
            m_main->saved(in.code.toLongLong());
        }))
        L1List->setFocus();
}

void ModifyAccounts::CancelBttn_Click()
{
    cancelLevel(m_main, L1List);
}

void ModifyAccounts::DelBttn_Click()
{
    db::Connection &conn = session().Kevraconn;
    const qint64 typeId = m_main->key().toLongLong();
    // The check and the question are arguments, so both are worked out before deleteRow starts.
    // With no current row the key converts to 0, which is why hasCurrent is passed along and the
    // check need not rely on the number. The list is read again only after a successful delete.
    if (deleteRow(checkDeleteMainType(conn, m_main->hasCurrent(), typeId), confirmDeleteMainType(),
                  [&] { deleteMainType(conn, typeId); }))
        m_main->requery();
}

// ---- sub types

void ModifyAccounts::AddBttn2_Click()
{
    // The proposed code is an argument, so it is worked out from the current main type before
    // addRow starts the new row.
    addRow(m_sub, SubCode, NextSubTypeCode(session().Kevraconn, MainCode->text()), SubCatCodeTxt);
}

void ModifyAccounts::SaveBttn2_Click()
{
    const SubTypeInput in{m_sub->isNew(), m_sub->rowCount() > 0, SubCode->text(), SubCatCodeTxt->text(),
                          MainCode->text()};
    if (saveRow(checkSaveSubType(in), [&] {
            saveSubType(session().Kevraconn, in);
            m_sub->saved(in.code.toLongLong());
        }))
        L2List->setFocus();
}

void ModifyAccounts::CancelBttn2_Click()
{
    cancelLevel(m_sub, L2List);
}

void ModifyAccounts::DelBttn2_Click()
{
    db::Connection &conn = session().Kevraconn;
    const qint64 level2Id = m_sub->key().toLongLong();
    if (deleteRow(checkDeleteSubType(conn, m_sub->hasCurrent(), level2Id), confirmDeleteSubType(),
                  [&] { deleteSubType(conn, level2Id); }))
        m_sub->requery();
}

// ---- accounts

void ModifyAccounts::AddBttn3_Click()
{
    addRow(m_acc, AccCode, NextAccountCode(session().Kevraconn, SubCode->text()), AccCodeTxt);
}

void ModifyAccounts::SaveBttn3_Click()
{
    const AccountInput in{m_acc->isNew(), m_acc->rowCount() > 0, currentAccount()};
    if (saveRow(checkSaveAccount(in), [&] {
            saveAccount(session().Kevraconn, in);
            // Uses the same box that currentAccount read, so the key matches the record just
            // saved. Focus then goes to Add and not to the list, ready for the next account.
            m_acc->saved(AccCode->text().toLongLong());
        }))
        AddBttn3->setFocus();
}

void ModifyAccounts::CancelBttn3_Click()
{
    cancelLevel(m_acc, L3List);
}

void ModifyAccounts::DelBttn3_Click()
{
    db::Connection &conn = session().Kevraconn;
    const qint64 code = m_acc->key().toLongLong();
    // Name and built-in flag are taken from the row while it still exists, since both the check
    // and the question need them. A null flag converts to 0 and counts as not built in.
    const QString name = m_acc->value(QStringLiteral("AccName")).toString();
    const bool builtIn = m_acc->value(QStringLiteral("Default")).toLongLong() != 0;
    if (deleteRow(checkDeleteAccount(conn, m_acc->hasCurrent(), code, builtIn, name), confirmDeleteAccount(name),
                  [&] { deleteAccount(conn, code); }))
        m_acc->requery();
}

// ---- shared steps of the three levels

void ModifyAccounts::addRow(ui::BoundForm *level, QLineEdit *codeBox, const QString &code, QLineEdit *nameBox)
{
    level->addNew();
    level->programChange([&] { codeBox->setText(code); });
    nameBox->setFocus();
}

void ModifyAccounts::cancelLevel(ui::BoundForm *level, QListWidget *list)
{
    // With no row at all there is nothing to cancel.
    if (level->isEmpty())
        return;
    level->cancel();
    list->setFocus();
}

// ---- search, print, details, keys, closing

void ModifyAccounts::FindBttn_Click()
{
    // The search kind is set on the session before the dialog is created. Passing this as the
    // caller gives the search access to positionOnAccount through the AccountPositioner interface.
    session().CAType = 1;
    ChartofAccounts search(session(), this);
    search.setCaller(this);
    search.exec();
}

// Works from the top down, because each move reloads the level below; the account list is the
// right one only after its sub type is current. The main types are read afresh, and the lower
// levels then follow through the signals, so a move to the key is enough there. If a main or sub
// type is not found, the search stops at that level.
void ModifyAccounts::positionOnAccount(qint64 typeId, qint64 level2Id, qint64 accCode)
{
    m_main->requery(typeId);
    if (m_main->key().toLongLong() != typeId)
        return;
    if (!m_sub->moveToKey(level2Id))
        return;
    m_acc->moveToKey(accCode);
}

void ModifyAccounts::PrintBttn_Click(int index)
{
    runPrint(index);
}

void ModifyAccounts::runPrint(int index)
{
    // The scope comes from the code boxes; a level whose code box is empty (nothing stored
    // yet) has nothing to print.
    if (index == 0) {
        PrintChartOfAccounts(session(), this);
        return;
    }
    const qint64 typeId = MainCode->text().toLongLong();
    // Zero stands for all sub types: with index 1 and main code 110 the call gets 110 and 0, with
    // index 2 it also gets the current sub type. Empty text converts to 0 too, so the test below
    // catches it for whichever codes the index needs.
    const qint64 level2Id = index == 2 ? SubCode->text().toLongLong() : 0;
    if (typeId == 0 || (index == 2 && level2Id == 0))
        return;
    PrintChartOfAccounts(session(), this, typeId, level2Id);
}

// Both the label and its click handler ask here. A further details screen needs its type added
// here, a text and visibility in setDetailLabel, and a branch in DetailLbl_Click.
bool ModifyAccounts::detailsScreenExists(int type) const
{
    return type == MainTypeBank || type == MainTypeCustomers;
}

void ModifyAccounts::DetailLbl_Click()
{
    const int type = MainCode->text().toInt();
    if (!detailsScreenExists(type))
        return;
    // The details screen closes this one while it loads, so it is owned by our own parent.
    QWidget *owner = parentWidget();
    // The guard above lets only two types through, so the else branch means banks. Nothing of this
    // dialog is used once exec returns, which matters because it may have been closed by then.
    if (type == MainTypeCustomers) {
        ModifyCustomers screen(session(), owner);
        screen.exec();
    } else {
        ModifyBanks screen(session(), owner);
        screen.exec();
    }
}

bool ModifyAccounts::previewKey(QKeyEvent *event)
{
    // The shortcuts call the same slots as the buttons, so a key press goes through the same
    // checks and focus changes as a click. The last callback lets the key handler ask whether
    // there is unsaved work.
    return accountFrameKey(event, L3Frame, AddBttn3,
                           {[this] { AddBttn3_Click(); }, [this] { SaveBttn3_Click(); },
                            [this] { CancelBttn3_Click(); }, [this] { return holdsUnsavedWork(); }});
}

// In Qt both accepting and rejecting a dialog end in done, so the reload is requested however the
// screen is closed, and whether or not anything was changed.
void ModifyAccounts::done(int result)
{
    // Unsaved changes and a row being added are never written: the rows are read afresh the
    // next time the screen opens.
    session().RequestAccountListReload();
    MasterDialog::done(result);
}

} // namespace kevra::accounts
