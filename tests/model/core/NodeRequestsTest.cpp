// The queue of node requests: order kept, repeats and empty paths ignored.
#include "model/core/NodeRequests.h"

#include <gtest/gtest.h>

TEST (NodeRequests, WaitInOrderWithoutRepeats)
{
    clearNodeRequests();
    queueNodeRequest ("fx/1/par");
    queueNodeRequest ("");
    queueNodeRequest (nullptr);
    queueNodeRequest ("fx/2/par");
    queueNodeRequest ("fx/1/par");

    std::string path;
    ASSERT_TRUE (takeNodeRequest (path));
    EXPECT_EQ (path, "fx/1/par");
    ASSERT_TRUE (takeNodeRequest (path));
    EXPECT_EQ (path, "fx/2/par");
    EXPECT_FALSE (hasNodeRequestWaiting());
    EXPECT_FALSE (takeNodeRequest (path));
}
