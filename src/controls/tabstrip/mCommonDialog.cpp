#include "controls/tabstrip/mCommonDialog.h"

#include "platform/filedialog.h"

namespace mCommonDialog {

QString BuildFilterString(const QString &filter)
{
    QString record;
    record.reserve(filter.size() + 1);
    for (const QChar c : filter)
        record += c == u'|' ? QChar(u'\0') : c;
    record += QChar(u'\0');
    return record;
}

QString ShowOpenFileDialog(const QString &title, const QString &filter, const QString &defaultExtension,
                           QWidget *owner)
{
    // The record's filter, read back into the common dialog's "|" form: the NUL that ends the
    // list is no pair of its own.
    QString recordFilter = BuildFilterString(filter);
    recordFilter.chop(1);
    CommonDialog dialog(owner);
    dialog.DialogTitle = title;
    dialog.Filter = recordFilter.replace(QChar(u'\0'), QChar(u'|'));
    // An open dialog names an existing file, so the default extension never has to be added.
    Q_UNUSED(defaultExtension);
    return dialog.ShowOpen() ? dialog.FileName : QString();
}

} // namespace mCommonDialog
