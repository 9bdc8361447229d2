#include "platform/fontnames.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <climits>
#include <cstdlib>

namespace FontNames {
namespace {

const QStringList &songStandIns()
{
    static const QStringList faces = {
        QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("AR PL UMing CN"),    QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Droid Sans Fallback"),
    };
    return faces;
}

const QStringList &blackStandIns()
{
    static const QStringList faces = {
        QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Droid Sans Fallback"),
    };
    return faces;
}

const QStringList &sansStandIns()
{
    static const QStringList faces = {
        QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
        QStringLiteral("Noto Sans"),   QStringLiteral("Nimbus Sans"),
    };
    return faces;
}

// The names as the tables key them.
QString key(const QString &name)
{
    return name.trimmed().toLower();
}

const QStringList *standInsFor(const QString &name)
{
    // The keys are lowercase because key() lowercases the looked-up name; the Chinese names have
    // no case and match as written.
    static const QHash<QString, const QStringList *> byName = {
        {QStringLiteral("宋体"), &songStandIns()},
        {QStringLiteral("新宋体"), &songStandIns()},
        {QStringLiteral("simsun"), &songStandIns()},
        {QStringLiteral("nsimsun"), &songStandIns()},
        {QStringLiteral("黑体"), &blackStandIns()},
        {QStringLiteral("simhei"), &blackStandIns()},
        {QStringLiteral("微软雅黑"), &blackStandIns()},
        {QStringLiteral("microsoft yahei"), &blackStandIns()},
        {QStringLiteral("verdana"), &sansStandIns()},
        {QStringLiteral("tahoma"), &sansStandIns()},
        {QStringLiteral("arial"), &sansStandIns()},
        {QStringLiteral("ms sans serif"), &sansStandIns()},
    };
    return byName.value(key(name), nullptr);
}

QString installedAs(const QString &face, const QStringList &installed)
{
    for (const QString &family : installed) {
        if (family.compare(face, Qt::CaseInsensitive) == 0)
            return family;
    }
    return {};
}

} // namespace

QString resolve(const QString &name, const QStringList &installedFamilies)
{
    if (const QString same = installedAs(name, installedFamilies); !same.isEmpty())
        return same;
    if (const QStringList *standIns = standInsFor(name)) {
        for (const QString &face : *standIns) {
            if (const QString found = installedAs(face, installedFamilies); !found.isEmpty())
                return found;
        }
    }
    return name;
}

QString linkedName(const QString &name)
{
    // Only the sans names link to 宋体: the pointer equals the sans list for exactly the four sans
    // keys.
    return standInsFor(name) == &sansStandIns() ? QStringLiteral("宋体") : QString();
}

bool hasRegularStyleOnly(const QString &name)
{
    static const QStringList names = {QStringLiteral("宋体"), QStringLiteral("新宋体"), QStringLiteral("simsun"),
                                      QStringLiteral("nsimsun"), QStringLiteral("黑体"), QStringLiteral("simhei")};
    return names.contains(key(name));
}

QString regularStyle(const QString &face)
{
    // Nothing is cached here, so a later call made with the application object still works out the
    // style.
    if (!qGuiApp)
        return {};
    // Cached per face for the process; an empty result is cached too, so a face that is not
    // installed is never asked about again.
    static QHash<QString, QString> known;
    const auto found = known.constFind(face);
    if (found != known.cend())
        return *found;
    QString nearest;
    int distance = INT_MAX;
    for (const QString &style : QFontDatabase::styles(face)) {
        if (QFontDatabase::italic(face, style))
            continue;
        const int d = std::abs(QFontDatabase::weight(face, style) - QFont::Normal);
        // Italic styles are skipped. A style at Normal wins with distance 0, and ties keep the
        // earlier style because only a strictly smaller distance replaces it.
        if (d < distance) {
            nearest = style;
            distance = d;
        }
    }
    known.insert(face, nearest);
    return nearest;
}

QString installedFace(const QString &name)
{
    // The font database needs the application object; before it exists nothing is kept.
    if (!qGuiApp)
        return name;
    // Read on the first call made with an application object and never again, so faces installed
    // later are not seen.
    static const QStringList installed = QFontDatabase::families();
    return resolve(name, installed);
}

} // namespace FontNames
