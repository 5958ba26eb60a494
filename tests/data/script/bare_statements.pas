// A bare list of statements runs as well; empty statements are skipped.
PrintI(1);;
PrintI(2);
// expect: 1
// expect: 2
