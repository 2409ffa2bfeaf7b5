/*
 * Passes the command line on to MODUL_ALLGEMEIN::programmAusfuehren and returns its result as the
 * exit status.
 */
#include "ui/start/MODUL_ALLGEMEIN.hpp"

int main(int argc, char** argv)
{
    return MODUL_ALLGEMEIN::programmAusfuehren(argc, argv);
}
