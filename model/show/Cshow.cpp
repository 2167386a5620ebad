/*
 * Builds a show node holding its show file and, in a "prepos" group, the current position -1..499.
 */
#include "model/show/Cshow.h"

#include "model/core/Cparam.h"
#include "model/show/Cshowfile.h"

Cshow::Cshow()
    : Cnode ("-show", KindShow, 0)
{
    showfile = add (new Cshowfile());
    auto* prepos = add (new Cnode ("prepos", KindShow, 0));
    current = prepos->add (new Cparam ("current", 0, -1, 499));
}
