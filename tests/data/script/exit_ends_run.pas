var i: Integer;
begin
  for i := 1 to 10 do begin
    PrintI(i);
    if i = 2 then exit
  end;
  Print('not reached')
end.
// expect: 1
// expect: 2
