# Data beside the program: with it, the directory is of two languages.
print("not run")
