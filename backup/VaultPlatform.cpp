/*
 * Serves messages, questions, file choice and the time through Qt dialogs and the system clock.
 * Each dialog runs until the user closes it, so the caller goes on with the answer in hand.
 */
#include "backup/VaultPlatform.h"

#include <QFileDialog>
#include <QMessageBox>

namespace kevra::vault {

void QtVaultPlatform::information(const QString &text, const QString &title)
{
    QMessageBox::information(m_parent, title, text, QMessageBox::Ok);
}

bool QtVaultPlatform::askYesNo(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // Escape counts as No, so only a press of Yes gives true.
    return box.exec() == QMessageBox::Yes;
}

QString QtVaultPlatform::chooseFile(const FileDialogRequest &request)
{
    QFileDialog dialog(m_parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Save mode asks before replacing (Qt's default); open mode takes only a file that exists.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added by the dialog when the typed name has no extension.
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // An empty string tells the caller that no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QDateTime QtVaultPlatform::now()
{
    return QDateTime::currentDateTime();
}

} // namespace kevra::vault
