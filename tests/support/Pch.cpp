// The test programs' precompiled headers are made with this program, which
// does nothing.
int main()
{
    return 0;
}
