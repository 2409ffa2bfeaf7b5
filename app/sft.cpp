/*
 * Passes the arguments after the program's name to Sft::ausfuehren.
 */
#include "cli/Sft.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return Sft::ausfuehren(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
