/*
 * Builds the list once, on the first call, from the first CategoryListCount names of PartNames;
 * every later call returns that same list.
 */
#include "app/categorylist.h"

#include "app/partnames.h"

const QStringList &CategoryList()
{
    static const QStringList entries = [] {
        QStringList names;
        for (int i = 0; i < CategoryListCount; ++i)
            names << PartNames()[i];
        return names;
    }();
    return entries;
}
