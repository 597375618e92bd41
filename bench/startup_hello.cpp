// The yardstick of the command line's start-up: a C++ "hello" as small as a
// program of the language gets, built with the project's options.
#include <iostream>

int main() { std::cout << "hello\n"; }
