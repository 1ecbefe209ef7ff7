/*
 * Ties a single bound form to the list, the name box and the hidden key box, and routes the
 * buttons to it. Saving and deleting go through the sector checks first, with the write passed
 * along as a lambda. A delete that went through and a cancel both end in a reload of the list,
 * while a save hands the row's key to the form.
 */
#include "accounts/Sectors.h"

#include "accounts/SectorRules.h"
#include "common/session/Session.h"
#include "common/ui/BoundForm.h"
#include "common/ui/GridColumns.h"
#include "common/ui/InputFilters.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kevra::accounts {

Sectors::Sectors(Session &session, QWidget *parent)
    : MasterDialog(session, parent), m_form(new ui::BoundForm(this))
{
    setWindowTitle(QStringLiteral("Business Sectors"));
    LocList = new QListWidget(this);
    LocList->setObjectName(QStringLiteral("LocList"));
    // A long sector is cut in its list and read whole in its tooltip, never scrolled to sideways.
    ui::keepCuttingLongNames(LocList);
    LocName = new QLineEdit(this);
    LocName->setObjectName(QStringLiteral("LocName"));
    LocName->setMaxLength(200);
    LocName->setAlignment(Qt::AlignCenter);
    ui::SelectAllOnFocus(LocName);
    LID = new QLineEdit(this);
    LID->setObjectName(QStringLiteral("LID"));
    LID->hide();
    AddBttn = makeButton(QStringLiteral("AddBttn"), QStringLiteral("Add"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    DelBttn = makeButton(QStringLiteral("DelBttn"), QStringLiteral("Delete"), this);

    auto *g = new QGridLayout(this);
    g->addWidget(makeHeading(QStringLiteral("BUSINESS SECTORS")), 0, 0, 1, 4);
    g->addWidget(LocList, 1, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Sector"), this), 2, 0);
    g->addWidget(LocName, 2, 1, 1, 3);
    int col = 0;
    for (QPushButton *b : {AddBttn, SaveBttn, CancelBttn, DelBttn})
        g->addWidget(b, 3, col++);

    db::Connection &conn = session.Kevraconn;
    // Called for the first load and for each requery, so the list is read afresh in name order;
    // the connection is held by reference and belongs to the session.
    m_form->setLoader([&conn] { return conn.query(QStringLiteral("SELECT * FROM bizsectors ORDER BY SectorName")); });
    m_form->setKeyColumn(QStringLiteral("SectorID"));
    m_form->bindList(LocList, QStringLiteral("SectorName"));
    m_form->bindText(LocName, QStringLiteral("SectorName"));
    m_form->bindText(LID, QStringLiteral("SectorID"));
    m_form->setLockedWhileEditing({AddBttn, DelBttn});
    // Without this only the setting above would name what is locked; the first typed change now
    // starts the lock as well, so the current sector cannot be switched under an unsaved name.
    m_form->setLockOnFirstChange(true);

    connect(AddBttn, &QPushButton::clicked, this, &Sectors::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &Sectors::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Sectors::CancelBttn_Click);
    connect(DelBttn, &QPushButton::clicked, this, &Sectors::DelBttn_Click);
    // Runs after the bindings and connections, as the load fills the widgets through them.
    Form_Load();
}

void Sectors::Form_Load()
{
    m_form->requery();
}

void Sectors::AddBttn_Click()
{
    m_form->addNew();
    LocName->setFocus();
}

void Sectors::SaveBttn_Click()
{
    // Nothing shown and nothing added: there is no row to write.
    if (!m_form->isNew() && !m_form->hasCurrent())
        return;
    // The Null id for a new row is what makes saveSector insert; with a key it renames that row.
    const SectorInput in{m_form->isNew() ? QVariant() : m_form->key(), LocName->text()};
    // The lambda runs the write and passes the key it returns to saved, so an inserted sector's
    // new key reaches the form.
    saveRow(checkSaveSector(in), [&] { m_form->saved(saveSector(session().Kevraconn, in)); });
}

void Sectors::CancelBttn_Click()
{
    // Drops a new row or a typed change by reading the stored rows again, so nothing has to be
    // undone field by field.
    m_form->requery();
}

void Sectors::DelBttn_Click()
{
    // checkDeleteSector has no case for a missing row, so that case ends here; otherwise a Null
    // key would reach it as sector 0.
    if (!m_form->hasCurrent())
        return;
    db::Connection &conn = session().Kevraconn;
    const qint64 id = m_form->key().toLongLong();
    if (deleteRow(checkDeleteSector(conn, id), confirmDeleteSector(), [&] { deleteSector(conn, id); }))
        m_form->requery();
}

} // namespace kevra::accounts
