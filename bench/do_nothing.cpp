// The baseline of the start-up benchmark: a C++ program that starts and ends.
int main() { return 0; }
