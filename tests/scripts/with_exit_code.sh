#!/bin/sh
# Runs a command with its error output joined to its output, then prints "exit N" with its exit
# code, so that one PASS_REGULAR_EXPRESSION can check both the message and the code.
"$@" 2>&1
echo "exit $?"
