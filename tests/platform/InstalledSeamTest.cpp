// The one install point of every seam: its default, an install, a release that leaves another
// owner's object alone, the installer's lifetime and a function seam.
#include "platform/InstalledSeam.h"

#include <gtest/gtest.h>

namespace
{
struct Answer
{
    virtual ~Answer() = default;
    virtual int value() { return 0; }
};

struct Fixed : Answer
{
    explicit Fixed (int v) : v (v) {}
    int value() override { return v; }
    int v;
};

int seven() { return 7; }
int eight() { return 8; }
} // namespace

TEST (InstalledSeam, InstallReleaseAndInstaller)
{
    Answer silent;
    InstalledSeam<Answer> seam (silent);
    EXPECT_EQ (seam.get().value(), 0);
    EXPECT_EQ (seam.installed(), nullptr);

    Fixed one (1), two (2);
    seam.install (&one);
    EXPECT_EQ (seam.get().value(), 1);
    seam.release (&two); // not the installed one: nothing changes
    EXPECT_EQ (seam.get().value(), 1);
    seam.release (&one);
    EXPECT_EQ (seam.get().value(), 0);

    {
        const InstalledSeam<Answer>::Installer installed (seam, two);
        EXPECT_EQ (seam.installed(), &two);
    }
    EXPECT_EQ (seam.installed(), nullptr);

    seam.install (&one);
    seam.install (nullptr);
    EXPECT_EQ (seam.get().value(), 0);
}

TEST (InstalledSeam, FunctionSeam)
{
    InstalledSeam<int()> seam (seven);
    EXPECT_EQ (seam.get()(), 7);
    seam.install (eight);
    EXPECT_EQ (seam.get()(), 8);
    seam.release (eight);
    EXPECT_EQ (seam.get()(), 7);
}
