// Regions: the customer regions dialog. Main regions on the left, the sub regions of the
// current main region on the right, each with Add, Save, Cancel and Delete. The built-in
// region 1 is never listed, so neither it nor its sub regions can be changed here. While one
// level adds a row the other frame and the level's own list are locked until Save or Cancel.
// The dialog checks no rights: the Maintain menu checks right 41 first.
#pragma once

#include "accounts/MasterDialog.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kevra::ui { class BoundForm; }

namespace kevra::accounts {

class Regions : public MasterDialog {
    Q_OBJECT
public:
    explicit Regions(Session &session, QWidget *parent = nullptr);

    QGroupBox *L1Frame;
    QListWidget *L1List;
    QLineEdit *CatCodeTxt;
    QLineEdit *CatCode; // hidden: Region1ID
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;
    QGroupBox *L2Frame;
    QListWidget *L2List;
    QLineEdit *SubCatCodeTxt;
    QLineEdit *SubCatCode; // hidden: Region2ID
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;

    bool AddingRegion() const;

public slots:
    void Form_Load();
    void AddBttn_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void DelBttn_Click();
    void AddBttn2_Click();
    void SaveBttn2_Click();
    void CancelBttn2_Click();
    void DelBttn2_Click();

private:
    QGroupBox *buildFrame(const QString &name, const QString &caption, QListWidget *&list, QLineEdit *&nameBox,
                          const QString &nameBoxName, int maxLength, QLineEdit *&keyBox, const QString &keyBoxName,
                          QPushButton *(&buttons)[4], const QString &suffix);
    // EnableLevel2Frame, with the locks of a level that is adding.
    void enableFrames();
    void cancelLevel(ui::BoundForm *level, QListWidget *list);

    ui::BoundForm *m_r1;
    ui::BoundForm *m_r2;
};

} // namespace kevra::accounts
