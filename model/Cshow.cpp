/*
 * Builds "-show" with its show file node and "prepos/current", a number from -1 to 499.
 */
#include "model/Cshow.h"

#include "model/Cparam.h"
#include "model/Cshowfile.h"

Cshow::Cshow()
    : Cnode ("-show", KindShow, 0)
{
    showfile = add (new Cshowfile());
    auto* prepos = add (new Cnode ("prepos", KindShow, 0));
    current = prepos->add (new Cparam ("current", 0, -1, 499));
}
