// Variables start at 0, 0.0 and ''; the body is the list between BEGIN and
// the last END.
var i, j: Integer;
    r: Real;
    s: String;
begin
  PrintI(i);
  PrintR(r);
  Print('[' + s + ']');
  i := 7; j := i * 2;
  begin
    PrintI(j)
  end;
end.
// expect: 0
// expect: 0
// expect: []
// expect: 14
