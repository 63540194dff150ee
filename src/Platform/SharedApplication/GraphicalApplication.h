#pragma once

#include <QApplication>

#include <memory>

// Makes the program's QApplication. Without a display to show it on, Qt would abort
// with its plugin advice; this says in one line what is missing and ends the process
// with status 1 instead. argc and argv must outlive the application.
std::unique_ptr<QApplication> makeGraphicalApplication(int &argc, char **argv);
