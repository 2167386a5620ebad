// A headless file that uses a standard header it does not include: the build of the product's
// files must refuse it even where the file before it includes that header.
int countOfSecondTable()
{
    return static_cast<int> (std::map<int, int> { { 3, 4 } }.size());
}
