"""The exit statuses of quorvane-save as its man page lists them under EXIT
STATUS, which scripts rely on: written here as the page gives them, never
read from the program."""
DONE = 0
DIFFER = 1
USAGE = 2
UNREADABLE = 3
REFUSED = 4
GAME_REFUSES = 5
UNSAFE_TO_WRITE = 6
FAILED = 7
