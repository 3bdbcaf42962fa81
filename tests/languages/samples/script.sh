# expect: blank 2 comment 4 code 8
#!/bin/sh
set -eu

cat <<'EOF' > usage.txt
# part of the here-document
Don't forget the quotes.
EOF
# a comment
echo 'one line
# inside the string'
echo "$((1 << 2))" # trailing

# last comment
