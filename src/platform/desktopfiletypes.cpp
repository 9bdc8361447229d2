#include "platform/desktopfiletypes.h"

#include "platform/datafilesize.h"
#include "platform/filenotread.h"
#include "platform/messagebox.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <array>

namespace DesktopFileTypes {
namespace {

ToolRunner &runner()
{
    static ToolRunner current;
    return current;
}

void runTool(const QString &program, const QStringList &arguments)
{
    if (runner()) {
        runner()(program, arguments);
        return;
    }
    const QString path = QStandardPaths::findExecutable(program);
    if (!path.isEmpty())
        QProcess::startDetached(path, arguments);
}

// The default value of a key under the classes root as text, or nullopt when there is none.
std::optional<QString> defaultText(const QString &key)
{
    Registry::Key handle;
    if (Registry::openKey(Registry::ClassesRoot, key, Registry::AccessRead, &handle) != Registry::Success)
        return std::nullopt;
    quint32 type = 0;
    quint32 size = 0;
    std::optional<QString> text;
    if (Registry::queryValue(handle, {}, &type, nullptr, &size) == Registry::Success
        && (type == Registry::TypeText || type == Registry::TypeExpandText)) {
        QByteArray data(qsizetype(size), '\0');
        if (Registry::queryValue(handle, {}, &type, data.data(), &size) == Registry::Success) {
            const qsizetype end = data.indexOf('\0');
            text = TextFile::decode(end < 0 ? data : data.left(end));
        }
    }
    Registry::closeKey(handle);
    return text;
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A value of the key file: backslash, newline, tab and CR written as escapes.
QString keyFileEscaped(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// One Exec argument: quoted when it holds a reserved character, with ", `, $ and \ escaped
// inside the quotes, and every literal "%" doubled.
QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    const bool quote = text.isEmpty() || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return reserved.contains(c);
    });
    if (!quote)
        return text;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// The words of an open command: the program first, quoted (up to the command's last double
// quote, so a path may itself hold quotes) or ending at the first blank, then blank-separated words.
QStringList commandWords(const QString &command)
{
    const QString text = command.trimmed();
    QString rest;
    QStringList words;
    if (text.startsWith(QLatin1Char('"'))) {
        const qsizetype close = text.lastIndexOf(QLatin1Char('"'));
        if (close == 0)
            return {text.mid(1)};
        words.append(text.mid(1, close - 1));
        rest = text.mid(close + 1);
    } else {
        rest = text;
    }
    words += rest.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
    return words;
}

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString mimeDir()
{
    return dataHome() + QStringLiteral("/mime");
}

QString packagePath()
{
    return mimeDir() + QStringLiteral("/packages/velquin-document.xml");
}

QString applicationsDir()
{
    return dataHome() + QStringLiteral("/applications");
}

QString entryPath()
{
    return applicationsDir() + QLatin1Char('/') + QLatin1String(EntryFileName);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Writes or (for nullopt) removes a file when it differs from `content`; true when it changed.
// A file that is there but cannot be read is left alone: what it holds is unknown.
bool bringInStep(const QString &path, const std::optional<QByteArray> &content)
{
    const std::optional<QByteArray> current = WholeFile::read(path);
    if (!current && QFileInfo::exists(path))
        return false;
    if (current == content)
        return false;
    if (!content)
        return QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WholeFile::write(path, *content);
}

// A mimeapps.list that is there but is not read (not a regular file, larger than
// DataFileSizeLimit, or unreadable) is left as it is and told once a run.
void tellListNotRead(const QString &path)
{
    static QSet<QString> told;
    if (told.contains(path))
        return;
    told.insert(path);
    MsgBox(FileNotReadText(QStringLiteral("桌面的文件类型设置"), path)
               + QStringLiteral("，其中 Velquin 配置文件的默认打开程序没有更改。"),
           MessageIcon::Exclamation);
}

// mimeapps.list with our default added (associated) or removed; other lines stay as they are,
// byte for byte. The current content itself when nothing changes.
std::optional<QByteArray> mimeAppsList(const std::optional<QByteArray> &current, bool associated)
{
    const QByteArray ourKey = QByteArray(MimeType) + '=';
    const QByteArray ourLine = ourKey + EntryFileName;
    QList<QByteArray> lines = current ? current->split('\n') : QList<QByteArray>();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QByteArray section = "[Default Applications]";
    qsizetype sectionAt = -1;
    qsizetype sectionEnd = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (sectionAt >= 0 && line.startsWith('[')) {
            sectionEnd = i;
            break;
        }
        if (line == section)
            sectionAt = i;
    }
    qsizetype ours = -1;
    for (qsizetype i = sectionAt + 1; sectionAt >= 0 && i < sectionEnd; ++i)
        if (lines[i].trimmed().startsWith(ourKey))
            ours = i;
    if (associated) {
        if (ours >= 0)
            return current; // ours, or the user's own choice: keep it
        if (sectionAt < 0) {
            lines.append(section);
            sectionEnd = lines.size();
        }
        lines.insert(sectionEnd, ourLine);
    } else {
        if (ours < 0 || lines[ours].trimmed() != ourLine)
            return current; // another program's default is not ours to remove
        lines.removeAt(ours);
    }
    return lines.join('\n') + '\n';
}

} // namespace

ScopedToolRunner::ScopedToolRunner(ToolRunner newRunner) : ScopedOverride(runner(), std::move(newRunner)) {}

QString execValue(const QString &openCommand)
{
    QStringList parts;
    for (const QString &word : commandWords(openCommand))
        parts.append(word == QLatin1String("%1") ? QStringLiteral("%f") : execArgument(word));
    return keyFileEscaped(parts.join(QLatin1Char(' ')));
}

bool sync()
{
    const QString type = QLatin1String(DocumentType);
    const std::optional<QString> description = defaultText(type);
    const std::optional<QString> command = defaultText(type + QStringLiteral("\\shell\\open\\command"));
    QStringList globs;
    if (description && command && !commandWords(*command).isEmpty()) {
        for (const char *extension : {".vqc", ".di4", ".diy"}) {
            const std::optional<QString> target = defaultText(QLatin1String(extension));
            if (target && target->compare(type, Qt::CaseInsensitive) == 0)
                globs.append(QLatin1Char('*') + QLatin1String(extension));
        }
    }
    const bool associated = !globs.isEmpty();

    std::optional<QByteArray> package;
    std::optional<QByteArray> entry;
    if (associated) {
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                     "  <mime-type type=\"%1\">\n"
                                     "    <comment>%2</comment>\n")
                          .arg(QLatin1String(MimeType), xmlEscaped(*description));
        for (const QString &glob : globs)
            xml += QStringLiteral("    <glob pattern=\"%1\"/>\n").arg(glob);
        xml += QStringLiteral("  </mime-type>\n</mime-info>\n");
        package = xml.toUtf8();
        entry = QStringLiteral("[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=Velquin\n"
                               "Comment=%1\n"
                               "Exec=%2\n"
                               "MimeType=%3;\n"
                               "NoDisplay=true\n"
                               "Terminal=false\n")
                    .arg(keyFileEscaped(*description), execValue(*command), QLatin1String(MimeType))
                    .toUtf8();
    }

    const bool packageChanged = bringInStep(packagePath(), package);
    const bool entryChanged = bringInStep(entryPath(), entry);
    const QString listPath = configHome() + QStringLiteral("/mimeapps.list");
    const std::optional<QByteArray> list = WholeFile::read(listPath, DataFileSizeLimit);
    bool listChanged = false;
    if (list || !QFileInfo::exists(listPath))
        listChanged = bringInStep(listPath, mimeAppsList(list, associated));
    else
        tellListNotRead(listPath);

    if (packageChanged)
        runTool(QStringLiteral("update-mime-database"), {mimeDir()});
    if (entryChanged)
        runTool(QStringLiteral("update-desktop-database"), {applicationsDir()});
    return packageChanged || entryChanged || listChanged;
}

void restoreMissing()
{
    if (!QFileInfo::exists(packagePath()) || !QFileInfo::exists(entryPath()))
        sync();
}

} // namespace DesktopFileTypes
