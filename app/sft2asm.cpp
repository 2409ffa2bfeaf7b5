#include "export/seed/Sft2Asm.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return Sft2Asm::programm(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, "sft2asm",
                             ZEICHENSATZ_VERSION);
}
