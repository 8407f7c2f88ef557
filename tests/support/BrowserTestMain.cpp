// A test's entry in the browser: once main has waited for the page, its
// return value is lost, so the result leaves through exit.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::exit(RUN_ALL_TESTS());
}
